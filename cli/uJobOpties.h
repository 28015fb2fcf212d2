// The command-line options that set a job's settings, shared by every command that converts.
#pragma once

#include "workflow/TJobInstellingen.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

class TJobOpties {
public:
    TJobOpties();

    // Every option that sets a setting, to add to a parser.
    const QList<QCommandLineOption>& opties() const { return lijst; }

    // The settings a parsed command line gives, starting from the defaults. Returns the
    // reason when an option's value is not one it takes ("--separator takes tab, space or
    // blanks"), else an empty text. Throws what reading a guide file throws.
    QString lees(const QCommandLineParser& parser, TJobInstellingen& instellingen) const;

    // The guide files --style and --check name (full paths): inputs of the run like the job's.
    QStringList gidsBestanden(const QCommandLineParser& parser) const;

private:
    QList<QCommandLineOption> lijst;
};
