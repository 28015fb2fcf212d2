// Every setting of a job described once: its name, when it acts, its value, and the
// command-line option that sets it. The command line's options, the window's remembered
// preferences and controls, the check whether results are out of date and the batch
// record's hash all come from this list. A new setting is a field of TJobInstellingen and a
// row here (and a control in the Settings tab, which binds to the row by its name).
#pragma once

#include "workflow/TJobInstellingen.h"

#include <QString>
#include <QVariant>
#include <vector>

// When a setting acts.
enum class TInstellingMoment {
    Openen,      // read as a file is opened: the separator, field 4, the speaker ID
    Converteren, // read by Convert: results made under another value are out of date
    Bewaren,     // read as the results are written
};

struct TInstellingVeld {
    // The name in the preferences, the batch record and the window's controls: "before".
    const char* naam;
    TInstellingMoment moment;
    // The value as it is remembered: an enum as its number, a flag, a count of ms, a text,
    // a guide as the lines of its file ("" for none).
    QVariant (*waarde)(const TJobInstellingen& instellingen);
    // Sets the value back; false, and nothing changed, for a value the setting does not take
    // (a damaged or newer preferences file).
    bool (*zetWaarde)(TJobInstellingen& instellingen, const QVariant& waarde);
    // The command-line option ("before"), and the name of its value ("MS"; none: a flag).
    const char* optie;
    const char* optieWaarde;
    // Sets the setting from the option's value (a flag: from its presence). Gives the
    // usage message for a value the option does not take, else an empty text; throws what
    // reading a guide file throws.
    QString (*leesOptie)(TJobInstellingen& instellingen, const QString& waarde);
};

// The list, in the order the command line reads the options.
const std::vector<TInstellingVeld>& instellingVelden();
// The row of that name, or null.
const TInstellingVeld* instellingVeld(const QString& naam);
