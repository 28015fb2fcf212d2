// The columns of the word table and of the phrase table, shared by every step that reads
// or writes them.
#pragma once

// Both tables: "#", "StartTime", "EndTime" and "Speaker".
constexpr int kolNummer = 0;
constexpr int kolStart = 1;
constexpr int kolEind = 2;
constexpr int kolSpreker = 5;
// The word table: "FA-Word" (as aligned) and "Text-word" (from the transcript).
constexpr int kolFAWoord = 3;
constexpr int kolTekstWoord = 4;
// The phrase table: "#Chars" and "Text".
constexpr int kolAantalTekens = 3;
constexpr int kolTekst = 4;
