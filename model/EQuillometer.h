// The one exception type of the program: it carries the exact message the user sees.
#pragma once

#include <QString>
#include <new>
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

// What a lack of memory tells the user, wherever it ends a command.
inline constexpr char geheugenTekortBoodschap[] = "Not enough memory for this job.";

// The message a command boundary shows for a failure: an EQuillometer's own, the one above
// for a lack of memory, else what the exception says of itself.
inline QString foutBoodschap(const std::exception& fout) {
    if (const auto* eigen = dynamic_cast<const EQuillometer*>(&fout))
        return eigen->message();
    if (dynamic_cast<const std::bad_alloc*>(&fout) != nullptr)
        return QString::fromLatin1(geheugenTekortBoodschap);
    return QString::fromLocal8Bit(fout.what());
}
