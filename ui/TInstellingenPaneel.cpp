// The Settings tab: its groups of controls, the explanation and the speaker search.
#include "ui/TInstellingenPaneel.h"

#include "ui/TVoorkeuren.h"
#include "ui/uWidgetHulp.h"
#include "workflow/uInstellingVelden.h"
#include "workflow/uStijlGids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Builds the tab from two scrolling columns and ties its controls to the settings object the owner
// passes in. The build methods tag each job control with a setting name; one walk then looks up
// the field of that name, shows its value and connects the control, so a user's change is stored
// first and announced with gewijzigd() after. The two style boxes and the timecode box carry no
// such tag and have handlers of their own. The controls must exist and sit inside the panel before
// verbind() runs, because the walk searches the panel's children.
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Each control of a setting carries the setting's name (and a radio button the value it
// chooses), so that one walk binds them all to the settings.
template <typename W> W* voor(W* controle, const char* instelling, int keuze = -1) {
    // The name must be one that instellingVeld() knows: bindControles() skips a control for which
    // it finds no field, and that control then changes no setting. The default of -1 means "no
    // choice value", so a real choice has to be 0 or higher to be stored.
    controle->setProperty("instelling", QString::fromLatin1(instelling));
    if (keuze >= 0) {
        controle->setProperty("keuze", keuze);
    }
    return controle;
}

} // namespace

// Keeps a reference to the caller's settings, not a copy, so every change made here is at once
// visible to the owner. The order counts: both columns are built first, since the calls after them
// use their widgets, and the signals are connected last, so that filling the controls announces
// nothing.
TInstellingenPaneel::TInstellingenPaneel(TJobInstellingen& gegeven, QObject* sleepFilter,
                                         QWidget* parent)
    : QWidget(parent), instellingen(gegeven) {
    auto* laag = new QHBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    laag->addWidget(maakGroepen());
    // The stretch of 1 gives this column all the width that the fixed-width groups leave over.
    laag->addWidget(maakUitlegEnSprekers(sleepFilter), 1);
    toonStijlKeuze();
    toonUitleg();
    edSpeakerID->setText(instellingen.speakerID);
    // There is no search result yet; toonSprekers() enables the button once a search has found
    // labels.
    btSpeakerID->setEnabled(false);
    verbind();
}

// Returns the left column as a scroll area. The widgets are made without a parent and get one when
// they are added to a layout or the scroll area, which from then on owns them.
QWidget* TInstellingenPaneel::maakGroepen() {
    // The groups scroll when a large font makes them taller than the tab.
    auto* panel3 = metNaam(new QScrollArea(), "Panel3");
    // The width is fixed and the horizontal scroll bar is off, so whatever is wider than the
    // column would be out of reach; that is why the labels are made to wrap at the end.
    panel3->setFixedWidth(296);
    panel3->setFrameShape(QFrame::NoFrame);
    panel3->setWidgetResizable(true);
    panel3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* groepen = new QWidget();
    auto* kolom = new QVBoxLayout(groepen);
    kolom->setContentsMargins(0, 10, 0, 0);
    kolom->setSpacing(2);
    // Makes a titled group box at the bottom of the column and returns its inner layout, so the
    // caller only adds controls. The order of the calls is therefore the order of the groups on
    // screen.
    const auto groep = [kolom](const char* naam, const char* titel) {
        auto* gb = metNaam(new QGroupBox(s(titel)), naam);
        auto* gbLaag = new QVBoxLayout(gb);
        gbLaag->setContentsMargins(10, 2, 4, 2);
        gbLaag->setSpacing(2);
        kolom->addWidget(gb);
        return gbLaag;
    };

    auto* tabSpace = groep("gbTabSpace", "Separation Character in CTM-file");
    // The radio buttons need no button group: Qt makes those with the same parent exclude each
    // other, and adding them to this layout makes the group box their parent. Two independent
    // choices in one box would switch each other off.
    rbTab = voor(metNaam(new QRadioButton(QStringLiteral("Tab")), "rbTab"), "separator",
                 static_cast<int>(TScheiding::Tab));
    rbSpace = voor(metNaam(new QRadioButton(QStringLiteral("Space")), "rbSpace"), "separator",
                   static_cast<int>(TScheiding::Spatie));
    rbBlanks = voor(metNaam(new QRadioButton(QStringLiteral("Blanks")), "rbBlanks"), "separator",
                    static_cast<int>(TScheiding::Blanks));
    rbTab->setToolTip(QStringLiteral("The fields of each CTM line are separated by tabs"));
    rbSpace->setToolTip(QStringLiteral("The fields of each CTM line are separated by spaces"));
    rbBlanks->setToolTip(QStringLiteral(
        "Any run of spaces and tabs separates the fields (column-aligned CTM files)"));
    tabSpace->addWidget(rbTab);
    tabSpace->addWidget(rbSpace);
    tabSpace->addWidget(rbBlanks);

    auto* veld4 = groep("gbField4", "Field 4 of the CTM file holds:");
    rbEndTime = voor(metNaam(new QRadioButton(QStringLiteral("End time")), "rbEndTime"), "field4",
                     static_cast<int>(TVeld4::EindTijd));
    rbDuration = voor(metNaam(new QRadioButton(QStringLiteral("Duration")), "rbDuration"), "field4",
                      static_cast<int>(TVeld4::Duur));
    rbEndTime->setToolTip(QStringLiteral("The fourth field is the end time of the word"));
    rbDuration->setToolTip(
        QStringLiteral("The fourth field is the duration of the word (NIST CTM)"));
    veld4->addWidget(rbEndTime);
    veld4->addWidget(rbDuration);

    auto* koppeling = groep("gbKoppeling", "Pairing");
    rbOpPositie =
        voor(metNaam(new QRadioButton(QStringLiteral("Word for word, in order")), "rbOpPositie"),
             "pairing", static_cast<int>(TKoppeling::OpPositie));
    rbDoorMatchen =
        voor(metNaam(new QRadioButton(QStringLiteral("By matching words")), "rbDoorMatchen"),
             "pairing", static_cast<int>(TKoppeling::DoorMatchen));
    rbOpPositie->setToolTip(
        QStringLiteral("The n-th transcript word takes the times of the n-th aligned word"));
    rbDoorMatchen->setToolTip(QStringLiteral(
        "Words are matched, so a dropped, added, split or changed word spoils no other"));
    koppeling->addWidget(rbOpPositie);
    koppeling->addWidget(rbDoorMatchen);

    auto* toonTijd = groep("gbToonTijd", "Show Time");
    cbEnlarge = voor(
        metNaam(new QCheckBox(QStringLiteral("Enlarge the display time of the cues")), "cbEnlarge"),
        "enlarge");
    cbEnlarge->setToolTip(
        QStringLiteral("Show each subtitle a little before its first and after its last word"));
    // Makes a spin box inside a small panel of its own, left-aligned by the stretch after it. The
    // spin box goes back through the reference to the member pointer, while the panel is the
    // return value to put into the layout.
    const auto spinVak = [](const char* panelNaam, const char* naam, QSpinBox*& spin) {
        auto* panel = metNaam(new QWidget(), panelNaam);
        auto* panelLaag = new QHBoxLayout(panel);
        panelLaag->setContentsMargins(0, 0, 0, 0);
        spin = metNaam(new QSpinBox(), naam);
        // The range has to be set before a value is shown, because a QSpinBox forces each value
        // into its range and starts with an upper limit of 99: a margin of 250 would otherwise
        // show as 99.
        spin->setRange(0, TJobInstellingen::maxToonMarge);
        spin->setFixedWidth(111);
        panelLaag->addWidget(spin);
        panelLaag->addStretch(1);
        return panel;
    };
    toonTijd->addWidget(cbEnlarge);
    cbKnipOpWoorden =
        voor(metNaam(new QCheckBox(QStringLiteral("Cut long phrases at the words' times")),
                     "cbKnipOpWoorden"),
             "cut");
    cbKnipOpWoorden->setToolTip(QStringLiteral(
        "Each subtitle cut from a long phrase shows while its own words are spoken, instead of "
        "a share of the phrase's time by its characters"));
    toonTijd->addWidget(cbKnipOpWoorden);
    cbTekstAlsGeschreven =
        voor(metNaam(new QCheckBox(QStringLiteral("Transcript text: as written")),
                     "cbTekstAlsGeschreven"),
             "text");
    cbTekstAlsGeschreven->setToolTip(QStringLiteral(
        "The subtitles and the page show the transcript's words as it writes them (\"1,250\", "
        "\"and/or\", quotation marks, dashes); pairing still reads them cleaned"));
    toonTijd->addWidget(cbTekstAlsGeschreven);
    toonTijd->addWidget(metNaam(
        new QLabel(QStringLiteral("Time before the calculated StartTime in msec")), "Label3"));
    toonTijd->addWidget(spinVak("Panel1", "sbBefore", sbBefore));
    // Tagging comes after spinVak(), which is what fills the member pointer; before that call it
    // is still null.
    voor(sbBefore, "before");
    toonTijd->addWidget(
        metNaam(new QLabel(QStringLiteral("Time after the calculated EndTime in msec")), "Label4"));
    toonTijd->addWidget(spinVak("Panel2", "sbAfter", sbAfter));
    voor(sbAfter, "after");
    // This box gets no setting name, so neither bindControles() nor toonWaarden() touches it. Its
    // state is a stored preference, read here before verbind() connects the box, so that showing
    // it does not write it back.
    cbTijdcodes = metNaam(new QCheckBox(QStringLiteral("Show the tables' times as timecodes")),
                          "cbTijdcodes");
    cbTijdcodes->setToolTip(QStringLiteral(
        "The word and phrase tables show 00:08:50,386, as the SRT and the player do, instead "
        "of 530386 milliseconds"));
    cbTijdcodes->setChecked(TVoorkeuren::leesTijdcodes());
    toonTijd->addWidget(cbTijdcodes);
    sbBefore->setToolTip(QStringLiteral("Milliseconds a subtitle appears before its first word"));
    sbAfter->setToolTip(QStringLiteral("Milliseconds a subtitle stays after its last word"));

    auto* toonWoorden = groep("gbShowWords", "Show/Hide Words");
    cbSilence =
        voor(metNaam(new QCheckBox(QStringLiteral("Skip <SIL>")), "cbSilence"), "skipSilence");
    cbSkipwords = voor(metNaam(new QCheckBox(QStringLiteral("Skip *-words")), "cbSkipwords"),
                       "skipStarWords");
    cbSilence->setToolTip(QStringLiteral("Leave the silences out of the phrases"));
    cbSkipwords->setToolTip(QStringLiteral("Leave words marked with a star out of the phrases"));
    toonWoorden->addWidget(cbSilence);
    toonWoorden->addWidget(cbSkipwords);

    auto* wavMp4 = groep("gbWAVMP4", "WAV or MP4?");
    rbAsWav = voor(metNaam(new QRadioButton(QStringLiteral("Save as WAV")), "rbAsWav"), "media",
                   static_cast<int>(TMediaSoort::Wav));
    rbAsMP4 = voor(metNaam(new QRadioButton(QStringLiteral("Save as MP4")), "rbAsMP4"), "media",
                   static_cast<int>(TMediaSoort::Mp4));
    rbAsWav->setToolTip(QStringLiteral("The karaoke page plays the recording as a .wav file"));
    rbAsMP4->setToolTip(QStringLiteral("The karaoke page plays the recording as a .mp4 file"));
    wavMp4->addWidget(rbAsWav);
    wavMp4->addWidget(rbAsMP4);

    auto* script = groep("gbKaraokeScript", "Karaoke page script");
    rbScriptWeb =
        voor(metNaam(new QRadioButton(QStringLiteral("jQuery from the web")), "rbScriptWeb"),
             "karaokeScript", static_cast<int>(TKaraokeScript::JQueryVanWeb));
    rbScriptIngebouwd =
        voor(metNaam(new QRadioButton(QStringLiteral("Built into the page")), "rbScriptIngebouwd"),
             "karaokeScript", static_cast<int>(TKaraokeScript::IngebouwdInPagina));
    rbScriptWeb->setToolTip(QStringLiteral("The page loads jQuery from a content-delivery host"));
    rbScriptIngebouwd->setToolTip(
        QStringLiteral("The page carries its own script and works without internet"));
    script->addWidget(rbScriptWeb);
    script->addWidget(rbScriptIngebouwd);

    auto* bewaarVTT = groep("gbSaveVTT", "Save the results as VTT");
    cbSaveVTT =
        voor(metNaam(new QCheckBox(QStringLiteral("Save VTT-file")), "cbSaveVTT"), "saveVTT");
    cbSaveVTT->setToolTip(QStringLiteral("Save writes a WebVTT file next to the SRT file"));
    bewaarVTT->addWidget(cbSaveVTT);
    // A local variable is enough here: no other method needs the box by name, and the walk in
    // bindControles() finds it among the panel's children by its tag.
    auto* cbSaveTTML =
        voor(metNaam(new QCheckBox(QStringLiteral("Save TTML-file")), "cbSaveTTML"), "saveTTML");
    cbSaveTTML->setToolTip(QStringLiteral(
        "Save writes an IMSC 1.1 Text Profile document (.ttml) next to the SRT file"));
    bewaarVTT->addWidget(cbSaveTTML);
    auto* cbSaveEbuTtD = voor(
        metNaam(new QCheckBox(QStringLiteral("Save EBU-TT-D file")), "cbSaveEbuTtD"), "saveEbuTtD");
    cbSaveEbuTtD->setToolTip(
        QStringLiteral("Save writes an EBU-TT-D document (.ebuttd.xml) next to the SRT file"));
    bewaarVTT->addWidget(cbSaveEbuTtD);

    auto* stijl = groep("gbStijl", "Subtitle style");
    // The rows have a fixed layout that cbStijlChange() and toonStijlKeuze() count on: row 0 is
    // Classic, the built-in guides follow in their own order, and the last row is "Custom...".
    // With three guides these are rows 0, 1 to 3, and 4. A row added or moved here means changing
    // both methods.
    cbStijl = metNaam(new QComboBox(), "cbStijl");
    cbStijl->setToolTip(QStringLiteral(
        "How Convert shapes the cues: the classic phrases, a style guide's limits, or a "
        "guide of your own loaded from a file"));
    cbStijl->addItem(QStringLiteral("Classic"));
    for (const TStijlGids& gids : ingebouwdeGidsen()) {
        cbStijl->addItem(gids.naam);
    }
    cbStijl->addItem(QStringLiteral("Custom..."));
    stijl->addWidget(cbStijl);
    auto* cbVerlengCues =
        voor(metNaam(new QCheckBox(QStringLiteral("Extend cues into pauses")), "cbVerlengCues"),
             "extendCues");
    cbVerlengCues->setToolTip(
        QStringLiteral("With a style guide: a cue that reads too fast or is too short stays on "
                       "into the pause after it, up to the guide's gap before the next cue"));
    stijl->addWidget(cbVerlengCues);
    auto* stijlControle = groep("gbStijlControle", "Style check");
    cbStijlControle = metNaam(new QComboBox(), "cbStijlControle");
    cbStijlControle->setToolTip(
        QStringLiteral("The guide the cues are checked against after Convert"));
    // Row 0 stands for "no separate check guide" and is stored as an empty optional. The guides
    // start at row 1, as in the style box, but there is no "Custom..." row.
    cbStijlControle->addItem(QStringLiteral("The subtitle style's own guide"));
    for (const TStijlGids& gids : ingebouwdeGidsen()) {
        cbStijlControle->addItem(gids.naam);
    }
    stijlControle->addWidget(cbStijlControle);
    // The stretch takes the spare height, so the groups stay together at the top of a tall tab.
    kolom->addStretch(1);
    // The column is narrow: a label that does not fit wraps rather than being cut off.
    for (QLabel* label : groepen->findChildren<QLabel*>()) {
        label->setWordWrap(true);
    }
    panel3->setWidget(groepen);
    return panel3;
}

// A check box shows a flag, a spin box a number, a radio button one value of a choice; the
// controls start as the settings say, and a change goes into the settings at once.
void TInstellingenPaneel::bindControles() {
    // Visits all widgets below the panel, however deeply nested. A control without a matching
    // field, such as a label or a style box, is passed over.
    for (QWidget* controle : findChildren<QWidget*>()) {
        const TInstellingVeld* veld = instellingVeld(controle->property("instelling").toString());
        if (veld == nullptr) {
            continue;
        }
        // Shared by the three kinds of controls: it stores the value and only then emits, so a
        // listener that reads the settings finds the new value. The field pointer is kept for as
        // long as the connection lives, so the field it points to must stay where it is.
        const auto zet = [this, veld](const QVariant& waarde) {
            veld->zetWaarde(instellingen, waarde);
            Q_EMIT gewijzigd();
        };
        // The current value is shown before the connection is made, so the start-up state does not
        // count as a change.
        toonWaarde(controle, veld->waarde(instellingen));
        if (auto* vak = qobject_cast<QCheckBox*>(controle)) {
            connect(vak, &QCheckBox::toggled, this, zet);
        } else if (auto* spin = qobject_cast<QSpinBox*>(controle)) {
            connect(spin, &QSpinBox::valueChanged, this, zet);
        } else if (auto* knop = qobject_cast<QRadioButton*>(controle)) {
            const int keuze = knop->property("keuze").toInt();
            // When the choice moves, toggled fires for two buttons: the one that goes off and the
            // one that goes on. Only the latter stores its value, so one click gives one
            // gewijzigd().
            connect(knop, &QRadioButton::toggled, this, [zet, keuze](bool aan) {
                if (aan) {
                    zet(keuze);
                }
            });
        }
    }
}

// Puts a value into a control according to its kind; a widget of another kind is left as it is.
// bindControles() uses it at the start and toonWaarden() for each later refresh.
void TInstellingenPaneel::toonWaarde(QWidget* controle, const QVariant& waarde) {
    // Silences this control only. A radio button that goes off because another is checked still
    // emits toggled(false), which the handler in bindControles() ignores, so nothing is stored or
    // announced.
    const QSignalBlocker stil(controle);
    if (auto* vak = qobject_cast<QCheckBox*>(controle)) {
        vak->setChecked(waarde.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(controle)) {
        spin->setValue(waarde.toInt());
    } else if (auto* knop = qobject_cast<QRadioButton*>(controle)) {
        // Only the matching button is checked, and Qt then unchecks its neighbour. With a stored
        // value of 1, the button with choice 0 does nothing and the one with choice 1 checks
        // itself. Unchecking by hand would not work, as Qt keeps the checked button of an
        // exclusive set on.
        if (waarde.toInt() == knop->property("keuze").toInt()) {
            knop->setChecked(true);
        }
    }
}

void TInstellingenPaneel::toonWaarden() {
    for (QWidget* controle : findChildren<QWidget*>()) {
        if (const TInstellingVeld* veld =
                instellingVeld(controle->property("instelling").toString())) {
            toonWaarde(controle, veld->waarde(instellingen));
        }
    }
    // The style boxes carry no setting name, so the walk above misses them and they are refreshed
    // separately.
    toonStijlKeuze();
}

QWidget* TInstellingenPaneel::maakUitlegEnSprekers(QObject* sleepFilter) {
    auto* panel4 = metNaam(new QWidget(), "Panel4");
    auto* rechts = new QVBoxLayout(panel4);
    rechts->setContentsMargins(0, 0, 0, 0);
    // A rich text view lays out its wrapped lines exactly, so it shows no idle scroll bar.
    meUitleg = metNaam(new QTextEdit(), "meUitleg");
    meUitleg->setAcceptRichText(false);
    meUitleg->setReadOnly(true);
    // A QTextEdit receives drag and drop events on its viewport, not on itself, so the filter goes
    // there. The filter is not owned by the widget.
    meUitleg->viewport()->installEventFilter(sleepFilter);
    // A few lines of the explanation at least; below that, the panel scrolls.
    meUitleg->setMinimumHeight(meUitleg->fontMetrics().lineSpacing() * 5 + 8);
    // The stretch gives spare height to the explanation; the speaker group below it has a fixed
    // height.
    rechts->addWidget(meUitleg, 1);
    rechts->addWidget(maakSprekerGroep(sleepFilter));
    // The explanation and the speaker search scroll as the groups do when the tab is small.
    auto* panel4Rol = metNaam(new QScrollArea(), "Panel4Rol");
    panel4Rol->setFrameShape(QFrame::NoFrame);
    panel4Rol->setWidgetResizable(true);
    panel4Rol->setWidget(panel4);
    return panel4Rol;
}

QGroupBox* TInstellingenPaneel::maakSprekerGroep(QObject* sleepFilter) {
    auto* groep = metNaam(new QGroupBox(QStringLiteral("Speakers ID")), "gbSpeakers");
    groep->setFixedHeight(144);
    auto* laag = new QHBoxLayout(groep);
    laag->setContentsMargins(10, 2, 0, 0);

    auto* links = new QVBoxLayout();
    links->setSpacing(3);
    links->addWidget(metNaam(
        new QLabel(QStringLiteral("Give the first 5 to 10 characters of the Speaker ID's ")),
        "Label1"));
    edSpeakerID = metNaam(new QLineEdit(), "edSpeakerID");
    edSpeakerID->setFixedWidth(273);
    // Unlike the text view, a QLineEdit has no viewport and receives the drops itself.
    edSpeakerID->installEventFilter(sleepFilter);
    edSpeakerID->setToolTip(
        QStringLiteral("The beginning of the speaker lines in the transcript, e.g. [Speaker:"));
    btZoekSpeakers = metNaam(new QPushButton(icoon("increase-zoom-hand-drawn-symbol"),
                                             QStringLiteral("Search Speakers")),
                             "btZoekSpeakers");
    btZoekSpeakers->setToolTip(
        QStringLiteral("List the speaker labels of the transcript that begin like this"));
    btSpeakerID = metNaam(
        new QPushButton(icoon("down-arrow-hand-drawn-outline"), QStringLiteral("Set Speaker ID")),
        "btSpeakerID");
    btSpeakerID->setToolTip(
        QStringLiteral("Use the found beginning for the speaker lines of the next transcript"));
    for (QPushButton* knop : {btZoekSpeakers, btSpeakerID}) {
        knop->setFlat(true);
        knop->setFixedWidth(273);
        knop->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
    }
    links->addWidget(edSpeakerID);
    links->addWidget(btZoekSpeakers);
    links->addWidget(btSpeakerID);
    links->addStretch(1);

    lbSpeakers = metNaam(new QListWidget(), "lbSpeakers");
    lbSpeakers->setFixedWidth(357);
    // Without sorting, the labels stay in the order in which toonSprekers() receives them.
    lbSpeakers->setSortingEnabled(false);
    auto* lijstVak = new QVBoxLayout();
    lijstVak->setContentsMargins(5, 15, 5, 5);
    lijstVak->addWidget(lbSpeakers);

    laag->addLayout(links, 1);
    laag->addLayout(lijstVak);
    return groep;
}

void TInstellingenPaneel::toonUitleg() {
    meUitleg->setLineWrapMode(QTextEdit::WidgetWidth);
    meUitleg->clear();
    // Each entry becomes one paragraph, and an empty entry a blank line. Long paragraphs are
    // joined with + from pieces, since a separate entry would start a new line; the view wraps
    // them to its width.
    const QStringList regels = {
        QStringLiteral("What this software does."),
        QString(),
        QStringLiteral("After you have done a succesful Forced Aligment, there is only one step "
                       "to take, ") +
            QStringLiteral("and that is the combination of the ctm as it returns from the FA "
                           "with the nice text that you created with Vellumcraft."),
        QStringLiteral("So, open both the CTM-file you get from the FA-service and your "
                       "Text-file and push the Design button."),
        QString(),
        QStringLiteral("What happens is that it uses the nicely written words from the text "
                       "(which includes dots, commas, words with capitals and other reading "
                       "stuff) with ") +
            QStringLiteral("the same words that came back from the FA-procedure. If it goes ok, "
                           "the words in the two files are equal, but partly differently "
                           "written."),
        QString(),
    };
    meUitleg->setPlainText(regels.join(QLatin1Char('\n')));
}

bool TInstellingenPaneel::tijdcodes() const {
    return cbTijdcodes->isChecked();
}

// Runs once, at the end of the constructor; a second call would connect everything twice, and each
// change would then be handled twice.
void TInstellingenPaneel::verbind() {
    connect(cbTijdcodes, &QCheckBox::toggled, this, [this](bool aan) {
        TVoorkeuren::schrijfTijdcodes(aan);
        Q_EMIT tijdcodesGewijzigd(aan);
    });
    bindControles();
    // activated fires only when the user picks a row, not on setCurrentIndex(), so
    // toonStijlKeuze() can move the box without coming back here. It also fires when the same row
    // is picked again, so "Custom..." can be chosen twice in a row to load another guide.
    connect(cbStijl, &QComboBox::activated, this, &TInstellingenPaneel::cbStijlChange);
    connect(cbStijlControle, &QComboBox::activated, this, [this](int keuze) {
        const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
        // Row 2 gives guide 1 of the list, since row 0 is the style's own guide; row 0 clears the
        // separate guide.
        instellingen.controleGids = keuze >= 1 && keuze <= gidsen.size()
                                        ? std::optional<TStijlGids>(gidsen.at(keuze - 1))
                                        : std::nullopt;
        Q_EMIT gewijzigd();
    });
    connect(btZoekSpeakers, &QPushButton::clicked, this,
            &TInstellingenPaneel::zoekSprekersGevraagd);
    connect(btSpeakerID, &QPushButton::clicked, this, &TInstellingenPaneel::zetSpeakerIDGevraagd);
}

// Classic or a built-in guide; "Custom..." asks the window for a guide from a file, which
// shows the choice itself once it is loaded or not.
void TInstellingenPaneel::cbStijlChange(int keuze) {
    const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
    // With three built-in guides, row 4 is "Custom...". Nothing is stored or announced then, and
    // the box stays on that row until toonStijlKeuze() is called.
    if (keuze > gidsen.size()) {
        Q_EMIT eigenGidsGevraagd();
        return;
    }
    if (keuze == 0) {
        instellingen.stijl.reset();
    } else {
        // One lower than the row, because Classic takes row 0: row 1 is guide 0.
        instellingen.stijl = gidsen.at(keuze - 1);
    }
    toonStijlKeuze();
    Q_EMIT gewijzigd();
}

// The combo box shows the style the settings hold; a guide from a file as "Custom...".
void TInstellingenPaneel::toonStijlKeuze() {
    const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
    int keuze = 0;
    if (instellingen.stijl) {
        // indexOf() gives -1 for a guide that is not built in, so adding 1 yields 0, which is free
        // to mean "not found" here because Classic was ruled out above. With three guides, guide 1
        // shows as row 2 and an unknown guide as the last row, 4. Guides are compared by value, so
        // a loaded guide equal to a built-in one shows under the built-in name.
        keuze = static_cast<int>(gidsen.indexOf(*instellingen.stijl)) + 1;
        if (keuze == 0) {
            keuze = cbStijl->count() - 1;
        }
    }
    cbStijl->setCurrentIndex(keuze);
    const qsizetype controle =
        instellingen.controleGids ? gidsen.indexOf(*instellingen.controleGids) + 1 : 0;
    cbStijlControle->setCurrentIndex(static_cast<int>(controle));
}

// The signals are not blocked here, unlike in toonWaarde(): checking the button stores the pairing
// and emits gewijzigd(). If that button is already checked, nothing happens.
void TInstellingenPaneel::kiesKoppeling(TKoppeling koppeling) {
    (koppeling == TKoppeling::OpPositie ? rbOpPositie : rbDoorMatchen)->setChecked(true);
}

// Read from the button itself, so a hint that quotes the choice cannot differ from the caption on
// screen.
QString TInstellingenPaneel::duurKeuze() const {
    return rbDuration->text();
}

QString TInstellingenPaneel::sprekerPrefixTekst() const {
    return edSpeakerID->text();
}

void TInstellingenPaneel::zetSprekerPrefixTekst(const QString& tekst) {
    edSpeakerID->setText(tekst);
}

// The labels a search found; Set Speaker ID is offered only when it found some.
void TInstellingenPaneel::toonSprekers(const QStringList& sprekers) {
    lbSpeakers->clear();
    lbSpeakers->addItems(sprekers);
    btSpeakerID->setEnabled(!sprekers.isEmpty());
}
