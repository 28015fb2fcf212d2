// What the window tests share: dialogs that answer from a script, a window with them, and
// readable printing of Qt strings in failure messages.
#pragma once

#include "ui/TDialogen.h"
#include "ui/mainQuillometer.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

inline void PrintTo(const QString& tekst, std::ostream* uit) {
    *uit << '"' << tekst.toStdString() << '"';
}

// Dialogs for tests: each question is recorded and answered with the next prepared answer;
// no answer left means the user cancels.
class TTestDialogen : public TDialogen {
public:
    struct OpenVraag {
        QStringList filters;
        int filterIndex;
        QString map;
    };
    struct BewaarVraag {
        QString titel;
        QString map;
        QString bestandsNaam;
        QStringList filters;
    };

    QString openBestand(const QStringList& filters, int filterIndex, const QString& map) override {
        openVragen.push_back({filters, filterIndex, map});
        return openAntwoorden.isEmpty() ? QString() : openAntwoorden.takeFirst();
    }
    // A recording: answered from the same answers as the open dialog.
    QString openOpname(const QStringList& filters, const QString& map) override {
        opnameMappen.append(map);
        return openBestand(filters, 0, map);
    }
    QString bewaarBestand(const QString& titel, const QString& map, const QString& bestandsNaam,
                          const QStringList& filters) override {
        bewaarVragen.push_back({titel, map, bestandsNaam, filters});
        return bewaarAntwoorden.isEmpty() ? QString() : bewaarAntwoorden.takeFirst();
    }
    void toonFout(const QString& boodschap) override { fouten.append(boodschap); }
    // The yes/no questions are recorded by their text; no prepared answer means go on, so
    // that a test only answers the questions it is about.
    bool vervangBestanden(const QStringList& bestaande) override {
        return beantwoord(vervangVraag(bestaande));
    }
    bool bewaarMetVerschillen(int aantal, const QString& woordBestand) override {
        return beantwoord(verschillenVraag(aantal, woordBestand));
    }
    bool sluitZonderBewaren() override { return beantwoord(sluitVraag()); }
    bool openZonderBewaren() override { return beantwoord(openVraag()); }
    bool laatCueBewerkingenVallen(int vallend, int aantal) override {
        return beantwoord(cueBewerkingenVraag(vallend, aantal));
    }
    // Without a prepared answer the edits are dropped, as before the question was asked.
    TAntwoord bewaarBewerkingen(const QString& vraag) override {
        vragen.append(vraag);
        return keuzeAntwoorden.isEmpty() ? TAntwoord::NietBewaren : keuzeAntwoorden.takeFirst();
    }
    bool beantwoord(const QString& vraag) {
        vragen.append(vraag);
        return vraagAntwoorden.isEmpty() ? true : vraagAntwoorden.takeFirst();
    }

    QStringList openAntwoorden;
    QStringList bewaarAntwoorden;
    std::vector<OpenVraag> openVragen;
    std::vector<BewaarVraag> bewaarVragen;
    QStringList fouten;
    QStringList opnameMappen; // the folder each recording dialog started in
    QList<bool> vraagAntwoorden;
    QList<TAntwoord> keuzeAntwoorden;
    QStringList vragen;
};

// A shown window with test dialogs and a temporary folder for its files.
class VensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        // Each test starts as a first start: nothing remembered from the test before.
        vergeetVoorkeuren();
        auto eigenDialogen = std::make_unique<TTestDialogen>();
        dialogen = eigenDialogen.get();
        venster = std::make_unique<TformQuillometer>(std::move(eigenDialogen));
        venster->show();
    }

    static void vergeetVoorkeuren() {
        QSettings(QStringLiteral("Quillometer"), QStringLiteral("Quillometer")).clear();
    }

    // A child by object name; a missing one fails the test.
    template <typename T> T* zoek(const char* naam) const {
        T* kind = venster->findChild<T*>(QString::fromUtf8(naam));
        if (kind == nullptr) {
            throw std::runtime_error(std::string("no child named ") + naam);
        }
        return kind;
    }

    void kies(const char* menuItem) { zoek<QAction>(menuItem)->trigger(); }

    QString schrijf(const char* naam, const QByteArray& inhoud) const {
        const QString pad = map.filePath(QString::fromUtf8(naam));
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size()) {
            throw std::runtime_error("cannot write test file");
        }
        return pad;
    }

    // Open, CTM and Open, Text through the menu, the dialog answering with path.
    void openCTM(const QString& pad) {
        dialogen->openAntwoorden.append(pad);
        kies("miCTM");
    }
    void openText(const QString& pad) {
        dialogen->openAntwoorden.append(pad);
        kies("miText");
    }

    QTemporaryDir map;
    TTestDialogen* dialogen = nullptr;
    std::unique_ptr<TformQuillometer> venster;
};
