// The one exception type of the program: it carries the exact message the user sees.
#pragma once

#include <QString>
#include <stdexcept>

// Thrown where a failure is known; caught once, at the command boundary (a menu handler,
// the command line's main), which shows message() to the user.
class EQuillometer : public std::runtime_error {
public:
    explicit EQuillometer(const QString& message)
        : std::runtime_error(message.toStdString()), boodschap(message) {}

    const QString& message() const { return boodschap; }

private:
    QString boodschap;
};
