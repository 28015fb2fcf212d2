// The window's file dialogs and error box behind one interface, so tests can answer them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class TDialogen {
public:
    virtual ~TDialogen() = default;

    // Asks for a file to open; filterIndex counts from 0 into filters. Empty on cancel.
    virtual QString openBestand(const QStringList& filters, int filterIndex) = 0;
    // Asks for the name to save under, starting in folder with fileName filled in.
    // Returns the name exactly as chosen (no extension added); empty on cancel.
    virtual QString bewaarBestand(const QString& titel, const QString& map,
                                  const QString& bestandsNaam, const QStringList& filters) = 0;
    // Shows a command's failure message.
    virtual void toonFout(const QString& boodschap) = 0;
};

// The real dialogs: Qt's file dialogs and a message box, modal to the window.
class TBestandsDialogen : public TDialogen {
public:
    explicit TBestandsDialogen(QWidget* ouder);

    QString openBestand(const QStringList& filters, int filterIndex) override;
    QString bewaarBestand(const QString& titel, const QString& map, const QString& bestandsNaam,
                          const QStringList& filters) override;
    void toonFout(const QString& boodschap) override;

private:
    QWidget* ouder;
    QString laatsteOpenMap;      // the open dialog starts where the last file was chosen
    QString gekozenBewaarFilter; // the save dialog keeps the file type chosen last
};
