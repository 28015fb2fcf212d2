// The main window: builds the layout, forwards every command to the workflow inside one
// error boundary and then shows what the workflow computed.
#include "ui/mainQuillometer.h"

#include "model/EQuillometer.h"
#include "ui/TMenuBalkStijl.h"
#include "ui/TTabelModel.h"
#include "ui/TVoorbeeld.h"
#include "ui/uFoutHints.h"
#include "ui/uMarkering.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"
#include "workflow/uSprekerLijst.h"
#include "workflow/uStijlGids.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <new>

// The pictures live in a static library, so their resource must be registered by hand.
static void registreerPlaatjes() {
    Q_INIT_RESOURCE(quillometer);
}

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QIcon icoon(const char* naam) {
    return QIcon(QStringLiteral(":/icons/") + s(naam) + QStringLiteral(".svg"));
}

// A header picture drawn from its SVG into the picture's box, keeping its proportions.
QPixmap kopPlaatje(const char* naam, const QSize& maat, qreal pixelVerhouding) {
    QSvgRenderer tekenaar(QStringLiteral(":/icons/") + s(naam) + QStringLiteral(".svg"));
    tekenaar.setAspectRatioMode(Qt::KeepAspectRatio);
    QPixmap plaatje(maat * pixelVerhouding);
    plaatje.setDevicePixelRatio(pixelVerhouding);
    plaatje.fill(Qt::transparent);
    QPainter schilder(&plaatje);
    tekenaar.render(&schilder, QRectF(QPointF(0, 0), QSizeF(maat)));
    return plaatje;
}

template <typename W> W* metNaam(W* widget, const char* naam) {
    widget->setObjectName(s(naam));
    return widget;
}

// The lines of a text view. toRawText keeps non-breaking spaces, which toPlainText would
// turn into spaces; only the block separators become line ends.
QStringList regelsVan(const QPlainTextEdit* veld) {
    const QString tekst = veld->document()->toRawText();
    if (tekst.isEmpty()) {
        return QStringList();
    }
    return tekst.split(QChar::ParagraphSeparator);
}

enum class TSoortBestand { Onbekend, CTM, Text };

TSoortBestand soortVan(const QString& pad) {
    const QString extensie = QFileInfo(pad).suffix().toLower();
    if (extensie == QLatin1String("ctm") || extensie == QLatin1String("spk") ||
        extensie == QLatin1String("json") || extensie == QLatin1String("textgrid")) {
        return TSoortBestand::CTM;
    }
    if (extensie == QLatin1String("txt")) {
        return TSoortBestand::Text;
    }
    return TSoortBestand::Onbekend;
}

const QStringList openFilters = {
    QStringLiteral("CTM/SPK-files (*.ctm *.spk)"), QStringLiteral("Text-files (*.txt)"),
    QStringLiteral("Other word timings (*.json *.TextGrid)"), QStringLiteral("all files (*)")};
const QStringList stijlFilters = {QStringLiteral("Style guides (*.txt *.style)"),
                                  QStringLiteral("all files (*)")};
const QStringList bewaarFilters = {QStringLiteral("srt-files (*.srt)"),
                                   QStringLiteral("vtt-files (*.vtt)"),
                                   QStringLiteral("All files (*)")};

constexpr std::array<int, 6> ctmKolomBreedtes = {33, 120, 120, 200, 200, 179};
constexpr std::array<int, 6> srtKolomBreedtes = {33, 103, 103, 53, 553, 132};
constexpr int srtTekstKolom = 4;

} // namespace

TformQuillometer::TformQuillometer(std::unique_ptr<TDialogen> gegevenDialogen, QWidget* parent)
    : QMainWindow(parent), dialogen(std::move(gegevenDialogen)) {
    registreerPlaatjes();
    if (!dialogen) {
        dialogen = std::make_unique<TBestandsDialogen>(this);
    }
    setObjectName(QStringLiteral("formQuillometer"));
    setWindowTitle(QStringLiteral("Quillometer"));
    setWindowIcon(icoon("quill"));
    setAcceptDrops(true);
    // The Settings tab starts as the user left it.
    TVoorkeuren::leesInstellingen(instellingen);

    auto* bovenkant = new QWidget(this);
    auto* bovenLaag = new QVBoxLayout(bovenkant);
    bovenLaag->setContentsMargins(0, 0, 0, 0);
    bovenLaag->setSpacing(0);
    maakKop(bovenkant);
    maakMenu(bovenkant);
    // The header bar stands above the menu bar, so both go into the menu widget.
    setMenuWidget(bovenkant);

    auto* midden = new QWidget(this);
    auto* middenLaag = new QVBoxLayout(midden);
    middenLaag->setContentsMargins(0, 0, 0, 0);
    middenLaag->setSpacing(0);
    maakTabs();
    laVerouderd = metNaam(
        new QLabel(QStringLiteral("The results are out of date: Convert again before saving.")),
        "laVerouderd");
    laVerouderd->setContentsMargins(10, 4, 10, 4);
    laVerouderd->setAutoFillBackground(true);
    laVerouderd->setBackgroundRole(QPalette::ToolTipBase);
    laVerouderd->setForegroundRole(QPalette::ToolTipText);
    laVerouderd->hide();
    // The preview above the tabs; the splitter lets the tabs take its room in a small window.
    paVoorbeeld = new TVoorbeeld();
    auto* tabsMetMelding = new QWidget();
    auto* tabsLaag = new QVBoxLayout(tabsMetMelding);
    tabsLaag->setContentsMargins(0, 0, 0, 0);
    tabsLaag->setSpacing(0);
    tabsLaag->addWidget(laVerouderd);
    tabsLaag->addWidget(tcData, 1);
    splitser = metNaam(new QSplitter(Qt::Vertical), "spVoorbeeld");
    splitser->addWidget(paVoorbeeld);
    splitser->addWidget(tabsMetMelding);
    splitser->setStretchFactor(0, 0);
    splitser->setStretchFactor(1, 1);
    splitser->setCollapsible(1, false);
    middenLaag->addWidget(splitser, 1);
    maakVoet(midden);
    setCentralWidget(midden);

    toonUitleg();
    toonStijlKeuze();
    edSpeakerID->setText(instellingen.speakerID);
    btSpeakerID->setEnabled(false);
    verbind();
    tcData->setCurrentWidget(tiCTM);
    toonRecenteJobs(TVoorkeuren::leesRecenteJobs());
    ververs(TTabellen::KunnenWijzigen);
    setMinimumSize(640, 480);
    resize(1004, 710);
    restoreGeometry(TVoorkeuren::leesGeometrie());
    splitser->restoreState(TVoorkeuren::leesVoorbeeldSplitsing());
}

// The views outlive the job and its results (the base class deletes them), so they let go
// of the tables first.
TformQuillometer::~TformQuillometer() {
    ctmModel->toon(nullptr);
    srtModel->toon(nullptr);
}

void TformQuillometer::maakKop(QWidget* bovenkant) {
    auto* kop = metNaam(new QFrame(bovenkant), "Header");
    kop->setFixedHeight(48);
    kop->setAutoFillBackground(true);
    kop->setBackgroundRole(QPalette::Button);
    auto* laag = new QHBoxLayout(kop);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);

    const QSize plaatjesMaat(81, 48);
    auto* links = metNaam(new QLabel(kop), "Image2");
    links->setFixedSize(plaatjesMaat);
    links->setPixmap(kopPlaatje("quill", plaatjesMaat, devicePixelRatioF()));
    auto* rechts = metNaam(new QLabel(kop), "Image1");
    rechts->setFixedSize(plaatjesMaat);
    rechts->setPixmap(kopPlaatje("waveform", plaatjesMaat, devicePixelRatioF()));

    HeaderLabel = metNaam(new QLabel(QStringLiteral("Quillometer V2.0.1"), kop), "HeaderLabel");
    QFont letter = HeaderLabel->font();
    letter.setPixelSize(24);
    HeaderLabel->setFont(letter);
    HeaderLabel->setAlignment(Qt::AlignCenter);

    laag->addWidget(links);
    laag->addWidget(HeaderLabel, 1);
    laag->addWidget(rechts);
    bovenkant->layout()->addWidget(kop);
}

void TformQuillometer::maakMenu(QWidget* bovenkant) {
    mbTarnwell = metNaam(new QMenuBar(bovenkant), "mbTarnwell");
    mbTarnwell->setNativeMenuBar(false);
    mbTarnwell->setMinimumHeight(24);
    auto* stijl = new TMenuBalkStijl();
    stijl->setParent(mbTarnwell);
    mbTarnwell->setStyle(stijl);

    miExit = metNaam(new QAction(icoon("door-exit"), QStringLiteral("Exit"), this), "miExit");
    miExit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    miOpen = metNaam(new QMenu(QStringLiteral("Open"), this), "miOpen");
    miOpen->setIcon(icoon("open-folder-outline"));
    miCTM = metNaam(new QAction(QStringLiteral("CTM /  SPK"), this), "miCTM");
    miCTM->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    miText = metNaam(new QAction(QStringLiteral("Text"), this), "miText");
    miText->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    miOpname = metNaam(new QAction(QStringLiteral("Recording..."), this), "miOpname");
    miOpname->setToolTip(QStringLiteral(
        "Choose the recording the preview plays, when it is not beside the transcript"));
    miOpen->addAction(miCTM);
    miOpen->addAction(miText);
    miOpen->addAction(miOpname);
    miOpen->addSeparator();
    miRecent = metNaam(new QMenu(QStringLiteral("Recent jobs"), this), "miRecent");
    miRecent->setToolTipsVisible(true);
    miOpen->addMenu(miRecent);
    miOpen->setToolTipsVisible(true);
    miConvert =
        metNaam(new QAction(icoon("ic_import_export_black_48dp"), QStringLiteral("Convert"), this),
                "miConvert");
    miConvert->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    miSave = metNaam(new QAction(icoon("save-disk"), QStringLiteral("Save"), this), "miSave");
    miSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));

    mbTarnwell->addAction(miExit);
    mbTarnwell->addMenu(miOpen);
    mbTarnwell->addAction(miConvert);
    mbTarnwell->addAction(miSave);
    // Added to the window as well, so the shortcuts work whatever has the focus.
    addActions({miExit, miCTM, miText, miConvert, miSave});
    // The tool tips name the shortcuts, so they can be found without a manual.
    for (QAction* actie : {miExit, miCTM, miText, miConvert, miSave}) {
        actie->setToolTip(actie->text().simplified() + QStringLiteral(" (") +
                          actie->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    }
    bovenkant->layout()->addWidget(mbTarnwell);
}

QTableView* TformQuillometer::maakTabel(TTabelModel* model, const char* naam) {
    auto* tabel = metNaam(new QTableView(), naam);
    tabel->setModel(model);
    tabel->setWordWrap(false);
    tabel->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabel->setSelectionBehavior(QAbstractItemView::SelectItems);
    tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel->setFocusPolicy(Qt::StrongFocus);
    tabel->verticalHeader()->hide();
    // One fixed height for every row: the view never measures rows, so 100,000 rows scroll
    // as fast as ten.
    tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel->verticalHeader()->setDefaultSectionSize(tabel->fontMetrics().height() + 6);
    tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabel->horizontalHeader()->setStretchLastSection(false);
    tabel->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return tabel;
}

QPlainTextEdit* TformQuillometer::maakTekstVeld(const char* naam) {
    auto* veld = metNaam(new QPlainTextEdit(), naam);
    veld->setLineWrapMode(QPlainTextEdit::NoWrap);
    veld->viewport()->installEventFilter(this);
    return veld;
}

void TformQuillometer::maakTabs() {
    tcData = metNaam(new QTabWidget(), "tcData");
    ctmModel = new TTabelModel(&job.ctmTabel(), this);
    srtModel = new TTabelModel(&legeZinTabel, this);
    sgCTM = maakTabel(ctmModel, "sgCTM");
    sgSRT = maakTabel(srtModel, "sgSRT");
    // The last column takes the room the others leave, so "Speaker" is not cut off beside
    // empty space.
    sgCTM->horizontalHeader()->setStretchLastSection(true);
    sgSRT->installEventFilter(this);
    zetKolomBreedtes();
    meText = maakTekstVeld("meText");
    meSRT = maakTekstVeld("meSRT");
    meVTT = maakTekstVeld("meVTT");
    meWord = maakTekstVeld("meWord");
    // What Convert made is shown as it will be saved: only the transcript can be edited.
    for (QPlainTextEdit* uitvoer : {meSRT, meVTT, meWord}) {
        uitvoer->setReadOnly(true);
    }
    weergaveText.veld = meText;
    weergaveSRT.veld = meSRT;
    weergaveVTT.veld = meVTT;
    weergaveWord.veld = meWord;

    const auto voegToe = [this](QWidget* inhoud, const char* naam, const char* icoonNaam,
                                const char* titel) {
        auto* tab = metNaam(new QWidget(), naam);
        auto* laag = new QVBoxLayout(tab);
        laag->setContentsMargins(0, 0, 0, 0);
        laag->addWidget(inhoud);
        tcData->addTab(tab, icoon(icoonNaam), s(titel));
        return tab;
    };
    voegToe(maakInstellingen(), "tiSettings", "icon", "Settings");
    tiCTM = voegToe(maakWoordenPaneel(), "tiCTM", "file-sketch-with-text-lines", "CTM");
    tiText = voegToe(meText, "tiText", "edit-document", "Text");
    voegToe(maakZinnenPaneel(), "tiPhrases", "documents-symbol", "Phrases");
    voegToe(meSRT, "tiSRT", "image-file-sketch", "SRT");
    voegToe(meVTT, "tiVTT", "image-file-sketch", "VTT");
    voegToe(meWord, "tiWord", "documents-symbol", "Word");
}

// The word table under one line: the alignment check's summary and the buttons that go to
// the rows whose words disagree.
QWidget* TformQuillometer::maakWoordenPaneel() {
    auto* paneel = metNaam(new QWidget(), "paWoorden");
    auto* laag = new QVBoxLayout(paneel);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    auto* regel = new QHBoxLayout();
    regel->setContentsMargins(10, 3, 4, 3);
    regel->setSpacing(4);

    laUitlijning = metNaam(new QLabel(), "laUitlijning");
    laUitlijning->setTextFormat(Qt::PlainText);
    laUitlijning->setTextInteractionFlags(Qt::TextSelectableByMouse);
    laUitlijning->setToolTip(
        QStringLiteral("The check of the last Convert: how many aligned words agree with the "
                       "transcript words paired with them, and where the pairing slips"));
    // A long summary wraps onto more lines; a long word in it must not widen the window.
    QSizePolicy maat(QSizePolicy::Ignored, QSizePolicy::Preferred);
    maat.setHeightForWidth(true);
    laUitlijning->setSizePolicy(maat);
    laUitlijning->setWordWrap(true);

    btVorigVerschil = metNaam(
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Previous")),
        "btVorigVerschil");
    btVorigVerschil->setToolTip(
        QStringLiteral("Select the previous row whose words disagree (Shift+F3)"));
    btVolgendVerschil = metNaam(
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Next")),
        "btVolgendVerschil");
    btVolgendVerschil->setToolTip(QStringLiteral("Select the next row whose words disagree (F3)"));
    // A click leaves the focus in the word table, so its selection shows as current.
    for (QPushButton* knop : {btVorigVerschil, btVolgendVerschil}) {
        knop->setFocusPolicy(Qt::TabFocus);
    }
    // Window-wide, like the menu's shortcuts.
    scVorigVerschil = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    scVolgendVerschil = new QShortcut(QKeySequence(Qt::Key_F3), this);

    btMatchen = metNaam(new QPushButton(QStringLiteral("Pair by matching words")), "btMatchen");
    btMatchen->setToolTip(
        QStringLiteral("Convert again, pairing the words by matching them instead of in order"));
    btMatchen->hide();
    regel->addWidget(laUitlijning, 1);
    regel->addWidget(btMatchen);
    regel->addWidget(btVorigVerschil);
    regel->addWidget(btVolgendVerschil);
    laag->addLayout(regel);
    laag->addWidget(sgCTM, 1);
    return paneel;
}

// The phrase table under the style check's summary and the buttons through the breaking
// cues.
QWidget* TformQuillometer::maakZinnenPaneel() {
    auto* paneel = metNaam(new QWidget(), "paZinnen");
    auto* laag = new QVBoxLayout(paneel);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    auto* regel = new QHBoxLayout();
    regel->setContentsMargins(10, 3, 4, 3);
    laStijl = metNaam(new QLabel(), "laStijl");
    laStijl->setTextFormat(Qt::PlainText);
    laStijl->setWordWrap(true);
    laStijl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btVorigeBreuk = metNaam(
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Previous")),
        "btVorigeBreuk");
    btVorigeBreuk->setToolTip(QStringLiteral("Select the previous phrase of a breaking cue"));
    btVolgendeBreuk = metNaam(
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Next")),
        "btVolgendeBreuk");
    btVolgendeBreuk->setToolTip(QStringLiteral("Select the next phrase of a breaking cue"));
    regel->addWidget(laStijl, 1);
    regel->addWidget(btVorigeBreuk);
    regel->addWidget(btVolgendeBreuk);
    laag->addLayout(regel);
    laag->addWidget(sgSRT, 1);
    return paneel;
}

QWidget* TformQuillometer::maakInstellingen() {
    auto* tab = new QWidget();
    auto* laag = new QHBoxLayout(tab);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);

    // The groups scroll when a large font makes them taller than the tab.
    auto* panel3 = metNaam(new QScrollArea(), "Panel3");
    panel3->setFixedWidth(296);
    panel3->setFrameShape(QFrame::NoFrame);
    panel3->setWidgetResizable(true);
    panel3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* groepen = new QWidget();
    auto* kolom = new QVBoxLayout(groepen);
    kolom->setContentsMargins(0, 10, 0, 0);
    kolom->setSpacing(2);
    const auto groep = [kolom](const char* naam, const char* titel) {
        auto* gb = metNaam(new QGroupBox(s(titel)), naam);
        auto* gbLaag = new QVBoxLayout(gb);
        gbLaag->setContentsMargins(10, 2, 4, 2);
        gbLaag->setSpacing(2);
        kolom->addWidget(gb);
        return gbLaag;
    };

    auto* tabSpace = groep("gbTabSpace", "Separation Character in CTM-file");
    rbTab = metNaam(new QRadioButton(QStringLiteral("Tab")), "rbTab");
    rbSpace = metNaam(new QRadioButton(QStringLiteral("Space")), "rbSpace");
    rbBlanks = metNaam(new QRadioButton(QStringLiteral("Blanks")), "rbBlanks");
    rbTab->setToolTip(QStringLiteral("The fields of each CTM line are separated by tabs"));
    rbSpace->setToolTip(QStringLiteral("The fields of each CTM line are separated by spaces"));
    rbBlanks->setToolTip(QStringLiteral(
        "Any run of spaces and tabs separates the fields (column-aligned CTM files)"));
    tabSpace->addWidget(rbTab);
    tabSpace->addWidget(rbSpace);
    tabSpace->addWidget(rbBlanks);

    auto* veld4 = groep("gbField4", "Field 4 of the CTM file holds:");
    rbEndTime = metNaam(new QRadioButton(QStringLiteral("End time")), "rbEndTime");
    rbDuration = metNaam(new QRadioButton(QStringLiteral("Duration")), "rbDuration");
    rbEndTime->setToolTip(QStringLiteral("The fourth field is the end time of the word"));
    rbDuration->setToolTip(
        QStringLiteral("The fourth field is the duration of the word (NIST CTM)"));
    veld4->addWidget(rbEndTime);
    veld4->addWidget(rbDuration);

    auto* koppeling = groep("gbKoppeling", "Pairing");
    rbOpPositie =
        metNaam(new QRadioButton(QStringLiteral("Word for word, in order")), "rbOpPositie");
    rbDoorMatchen = metNaam(new QRadioButton(QStringLiteral("By matching words")), "rbDoorMatchen");
    rbOpPositie->setToolTip(
        QStringLiteral("The n-th transcript word takes the times of the n-th aligned word"));
    rbDoorMatchen->setToolTip(QStringLiteral(
        "Words are matched, so a dropped, added, split or changed word spoils no other"));
    koppeling->addWidget(rbOpPositie);
    koppeling->addWidget(rbDoorMatchen);

    auto* toonTijd = groep("gbToonTijd", "Show Time");
    cbEnlarge =
        metNaam(new QCheckBox(QStringLiteral("Enlarge the display time of the cues")), "cbEnlarge");
    cbEnlarge->setToolTip(
        QStringLiteral("Show each subtitle a little before its first and after its last word"));
    const auto spinVak = [](const char* panelNaam, const char* naam, QSpinBox*& spin) {
        auto* panel = metNaam(new QWidget(), panelNaam);
        auto* panelLaag = new QHBoxLayout(panel);
        panelLaag->setContentsMargins(0, 0, 0, 0);
        spin = metNaam(new QSpinBox(), naam);
        spin->setRange(0, TJobInstellingen::maxToonMarge);
        spin->setFixedWidth(111);
        panelLaag->addWidget(spin);
        panelLaag->addStretch(1);
        return panel;
    };
    toonTijd->addWidget(cbEnlarge);
    toonTijd->addWidget(metNaam(
        new QLabel(QStringLiteral("Time before the calculated StartTime in msec")), "Label3"));
    toonTijd->addWidget(spinVak("Panel1", "sbBefore", sbBefore));
    toonTijd->addWidget(
        metNaam(new QLabel(QStringLiteral("Time after the calculated EndTime in msec")), "Label4"));
    toonTijd->addWidget(spinVak("Panel2", "sbAfter", sbAfter));
    sbBefore->setToolTip(QStringLiteral("Milliseconds a subtitle appears before its first word"));
    sbAfter->setToolTip(QStringLiteral("Milliseconds a subtitle stays after its last word"));

    auto* toonWoorden = groep("gbShowWords", "Show/Hide Words");
    cbSilence = metNaam(new QCheckBox(QStringLiteral("Skip <SIL>")), "cbSilence");
    cbSkipwords = metNaam(new QCheckBox(QStringLiteral("Skip *-words")), "cbSkipwords");
    cbSilence->setToolTip(QStringLiteral("Leave the silences out of the phrases"));
    cbSkipwords->setToolTip(QStringLiteral("Leave words marked with a star out of the phrases"));
    toonWoorden->addWidget(cbSilence);
    toonWoorden->addWidget(cbSkipwords);

    auto* wavMp4 = groep("gbWAVMP4", "WAV or MP4?");
    rbAsWav = metNaam(new QRadioButton(QStringLiteral("Save as WAV")), "rbAsWav");
    rbAsMP4 = metNaam(new QRadioButton(QStringLiteral("Save as MP4")), "rbAsMP4");
    rbAsWav->setToolTip(QStringLiteral("The karaoke page plays the recording as a .wav file"));
    rbAsMP4->setToolTip(QStringLiteral("The karaoke page plays the recording as a .mp4 file"));
    wavMp4->addWidget(rbAsWav);
    wavMp4->addWidget(rbAsMP4);

    auto* script = groep("gbKaraokeScript", "Karaoke page script");
    rbScriptWeb = metNaam(new QRadioButton(QStringLiteral("jQuery from the web")), "rbScriptWeb");
    rbScriptIngebouwd =
        metNaam(new QRadioButton(QStringLiteral("Built into the page")), "rbScriptIngebouwd");
    rbScriptWeb->setToolTip(QStringLiteral("The page loads jQuery from a content-delivery host"));
    rbScriptIngebouwd->setToolTip(
        QStringLiteral("The page carries its own script and works without internet"));
    script->addWidget(rbScriptWeb);
    script->addWidget(rbScriptIngebouwd);

    auto* bewaarVTT = groep("gbSaveVTT", "Save the results as VTT");
    cbSaveVTT = metNaam(new QCheckBox(QStringLiteral("Save VTT-file")), "cbSaveVTT");
    cbSaveVTT->setToolTip(QStringLiteral("Save writes a WebVTT file next to the SRT file"));
    bewaarVTT->addWidget(cbSaveVTT);

    auto* stijl = groep("gbStijl", "Subtitle style");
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
    auto* stijlControle = groep("gbStijlControle", "Style check");
    cbStijlControle = metNaam(new QComboBox(), "cbStijlControle");
    cbStijlControle->setToolTip(
        QStringLiteral("The guide the cues are checked against after Convert"));
    cbStijlControle->addItem(QStringLiteral("The subtitle style's own guide"));
    for (const TStijlGids& gids : ingebouwdeGidsen()) {
        cbStijlControle->addItem(gids.naam);
    }
    stijlControle->addWidget(cbStijlControle);
    kolom->addStretch(1);
    panel3->setWidget(groepen);

    // The controls start as the job's settings say.
    const TJobInstellingen& st = instellingen;
    (st.scheiding == TScheiding::Tab      ? rbTab
     : st.scheiding == TScheiding::Spatie ? rbSpace
                                          : rbBlanks)
        ->setChecked(true);
    (st.karaokeScript == TKaraokeScript::JQueryVanWeb ? rbScriptWeb : rbScriptIngebouwd)
        ->setChecked(true);
    (st.veld4 == TVeld4::EindTijd ? rbEndTime : rbDuration)->setChecked(true);
    (st.koppeling == TKoppeling::OpPositie ? rbOpPositie : rbDoorMatchen)->setChecked(true);
    cbEnlarge->setChecked(st.enlarge);
    sbBefore->setValue(static_cast<int>(st.tV));
    sbAfter->setValue(static_cast<int>(st.tN));
    cbSilence->setChecked(st.skipSilence);
    cbSkipwords->setChecked(st.skipStarWords);
    (st.media == TMediaSoort::Wav ? rbAsWav : rbAsMP4)->setChecked(true);
    cbSaveVTT->setChecked(st.saveVTT);

    auto* panel4 = metNaam(new QWidget(), "Panel4");
    auto* rechts = new QVBoxLayout(panel4);
    rechts->setContentsMargins(0, 0, 0, 0);
    // A rich text view lays out its wrapped lines exactly, so it shows no idle scroll bar.
    meUitleg = metNaam(new QTextEdit(), "meUitleg");
    meUitleg->setAcceptRichText(false);
    meUitleg->setReadOnly(true);
    meUitleg->viewport()->installEventFilter(this);
    // A few lines of the explanation at least; below that, the panel scrolls.
    meUitleg->setMinimumHeight(meUitleg->fontMetrics().lineSpacing() * 5 + 8);
    rechts->addWidget(meUitleg, 1);
    rechts->addWidget(maakSprekerGroep());
    // The explanation and the speaker search scroll as the groups do when the tab is small.
    auto* panel4Rol = metNaam(new QScrollArea(), "Panel4Rol");
    panel4Rol->setFrameShape(QFrame::NoFrame);
    panel4Rol->setWidgetResizable(true);
    panel4Rol->setWidget(panel4);

    laag->addWidget(panel3);
    laag->addWidget(panel4Rol, 1);
    return tab;
}

QGroupBox* TformQuillometer::maakSprekerGroep() {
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
    edSpeakerID->installEventFilter(this);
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
    lbSpeakers->setSortingEnabled(false);
    auto* lijstVak = new QVBoxLayout();
    lijstVak->setContentsMargins(5, 15, 5, 5);
    lijstVak->addWidget(lbSpeakers);

    laag->addLayout(links, 1);
    laag->addLayout(lijstVak);
    return groep;
}

void TformQuillometer::maakVoet(QWidget* midden) {
    auto* voet = metNaam(new QWidget(midden), "paFooter");
    voet->setFixedHeight(99);
    auto* laag = new QVBoxLayout(voet);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    laag->addStretch(1);
    const auto regel = [voet, laag](const char* naam) {
        auto* label = metNaam(new QLabel(voet), naam);
        label->setContentsMargins(10, 5, 10, 2);
        label->setFixedHeight(17 + 5 + 2);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        // A long path must not widen the window.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        laag->addWidget(label);
        return label;
    };
    laFooter1 = regel("laFooter1");
    laFooter2 = regel("laFooter2");
    laFooter3 = regel("laFooter3");
    laFooter4 = regel("laFooter4");
    midden->layout()->addWidget(voet);
}

void TformQuillometer::verbind() {
    connect(miExit, &QAction::triggered, this, &TformQuillometer::miExitClick);
    connect(miCTM, &QAction::triggered, this, &TformQuillometer::miCTMClick);
    connect(miText, &QAction::triggered, this, &TformQuillometer::miTextClick);
    connect(miConvert, &QAction::triggered, this, &TformQuillometer::miConvertClick);
    connect(miSave, &QAction::triggered, this, &TformQuillometer::miSaveClick);
    connect(miOpname, &QAction::triggered, this, &TformQuillometer::miOpnameClick);
    connect(paVoorbeeld, &TVoorbeeld::positieGewijzigd, this, &TformQuillometer::volgAfspelen);
    connect(sgCTM, &QTableView::clicked, this, &TformQuillometer::speelWoordRij);
    connect(sgSRT, &QTableView::clicked, this, &TformQuillometer::speelZinRij);
    connect(sbBefore, &QSpinBox::valueChanged, this, &TformQuillometer::sbBeforeChange);
    connect(sbAfter, &QSpinBox::valueChanged, this, &TformQuillometer::sbAfterChange);
    connect(btZoekSpeakers, &QPushButton::clicked, this, &TformQuillometer::btZoekSpeakersClick);
    connect(btSpeakerID, &QPushButton::clicked, this, &TformQuillometer::btSpeakerIDClick);
    connect(btVorigVerschil, &QPushButton::clicked, this, &TformQuillometer::btVorigVerschilClick);
    connect(btVolgendVerschil, &QPushButton::clicked, this,
            &TformQuillometer::btVolgendVerschilClick);
    connect(scVorigVerschil, &QShortcut::activated, this, &TformQuillometer::btVorigVerschilClick);
    connect(scVolgendVerschil, &QShortcut::activated, this,
            &TformQuillometer::btVolgendVerschilClick);

    // A setting the user changes goes into the job's settings at once; one that Convert
    // reads makes the last results out of date, which Save shows.
    const auto zet = [this](void (*wijziging)(TJobInstellingen&, bool)) {
        return [this, wijziging](bool aan) {
            wijziging(instellingen, aan);
            instellingGewijzigd();
        };
    };
    connect(rbTab, &QRadioButton::toggled, this, zet([](TJobInstellingen& st, bool aan) {
                if (aan)
                    st.scheiding = TScheiding::Tab;
            }));
    connect(rbSpace, &QRadioButton::toggled, this, zet([](TJobInstellingen& st, bool aan) {
                if (aan)
                    st.scheiding = TScheiding::Spatie;
            }));
    connect(rbBlanks, &QRadioButton::toggled, this, zet([](TJobInstellingen& st, bool aan) {
                if (aan)
                    st.scheiding = TScheiding::Blanks;
            }));
    connect(rbScriptWeb, &QRadioButton::toggled, this, zet([](TJobInstellingen& st, bool aan) {
                st.karaokeScript =
                    aan ? TKaraokeScript::JQueryVanWeb : TKaraokeScript::IngebouwdInPagina;
            }));
    connect(rbOpPositie, &QRadioButton::toggled, this, zet([](TJobInstellingen& st, bool aan) {
                st.koppeling = aan ? TKoppeling::OpPositie : TKoppeling::DoorMatchen;
            }));
    // A slip under pairing in order: one click converts again with matching.
    connect(btMatchen, &QPushButton::clicked, this, [this] {
        rbDoorMatchen->setChecked(true);
        miConvertClick();
    });
    connect(rbEndTime, &QRadioButton::toggled, this, zet([](TJobInstellingen& st, bool aan) {
                st.veld4 = aan ? TVeld4::EindTijd : TVeld4::Duur;
            }));
    connect(cbEnlarge, &QCheckBox::toggled, this,
            zet([](TJobInstellingen& st, bool aan) { st.enlarge = aan; }));
    connect(cbSilence, &QCheckBox::toggled, this,
            zet([](TJobInstellingen& st, bool aan) { st.skipSilence = aan; }));
    connect(cbSkipwords, &QCheckBox::toggled, this,
            zet([](TJobInstellingen& st, bool aan) { st.skipStarWords = aan; }));
    connect(rbAsWav, &QRadioButton::toggled, this, zet([](TJobInstellingen& st, bool aan) {
                st.media = aan ? TMediaSoort::Wav : TMediaSoort::Mp4;
            }));
    connect(cbSaveVTT, &QCheckBox::toggled, this,
            zet([](TJobInstellingen& st, bool aan) { st.saveVTT = aan; }));
    connect(tcData, &QTabWidget::currentChanged, this, [this] { vulZichtbareWeergaven(); });
    connect(sgCTM, &QTableView::doubleClicked, this, &TformQuillometer::toonWoordInTekst);
    connect(cbStijl, &QComboBox::activated, this, &TformQuillometer::cbStijlChange);
    connect(cbStijlControle, &QComboBox::activated, this, [this](int keuze) {
        const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
        instellingen.controleGids = keuze >= 1 && keuze <= gidsen.size()
                                        ? std::optional<TStijlGids>(gidsen.at(keuze - 1))
                                        : std::nullopt;
        instellingGewijzigd();
    });
    connect(btVolgendeBreuk, &QPushButton::clicked, this, [this] { gaNaarBreuk(true); });
    connect(btVorigeBreuk, &QPushButton::clicked, this, [this] { gaNaarBreuk(false); });
    // An edit of the transcript outdates the results at once; the edited lines are taken
    // over by the commands that read them.
    // Filling the view (achter) is no edit.
    connect(meText->document(), &QTextDocument::modificationChanged, this, [this](bool bewerkt) {
        if (bewerkt && !weergaveText.achter) {
            ververs(TTabellen::Blijven);
        }
    });
}

void TformQuillometer::toonUitleg() {
    meUitleg->setLineWrapMode(QTextEdit::WidgetWidth);
    meUitleg->clear();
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

// ---- Commands ----

void TformQuillometer::miExitClick() {
    close();
}

void TformQuillometer::miCTMClick() {
    const QString pad = dialogen->openBestand(openFilters, 0);
    if (!pad.isEmpty()) {
        openCTMBestand(pad);
    }
}

void TformQuillometer::miTextClick() {
    const QString pad = dialogen->openBestand(openFilters, 1);
    if (!pad.isEmpty()) {
        openTextBestand(pad);
    }
}

void TformQuillometer::openCTMBestand(const QString& pad) {
    voerUit(TTabellen::KunnenWijzigen, [this, &pad] {
        try {
            job.openCTM(pad, instellingen);
        } catch (const EQuillometer& fout) {
            throw EQuillometer(metHint(fout.message(), pad, true));
        }
        onthoudJob();
        zoekOpname();
        // Word timings of another format than CTM say which one was read.
        const QString formaat =
            job.formaat() == TWoordFormaat::CTM
                ? QString()
                : QStringLiteral(" (") + formaatNaam(job.formaat()) + QLatin1Char(')');
        laFooter1->setText(QStringLiteral("CTM-file: ") + pad + formaat);
        tcData->setCurrentWidget(tiCTM);
    });
}

void TformQuillometer::openTextBestand(const QString& pad) {
    voerUit(TTabellen::Blijven, [this, &pad] {
        const QString opname = metHint(QString(), pad, false);
        if (!opname.isEmpty()) {
            throw EQuillometer(opname);
        }
        job.openText(pad, instellingen);
        onthoudJob();
        zoekOpname();
        laFooter3->setText(QStringLiteral("Text-file: ") + pad);
        tcData->setCurrentWidget(tiText);
    });
}

void TformQuillometer::miConvertClick() {
    neemTekstViewOver();
    voerUit(TTabellen::KunnenWijzigen, [this] {
        std::unique_ptr<TResultaten> nieuw = converteer(job, instellingen);
        // The views let go of the old results' tables before those go; ververs shows the
        // new ones.
        ctmModel->toon(&job.ctmTabel());
        srtModel->toon(&legeZinTabel);
        resultaten = std::move(nieuw);
        paVoorbeeld->toonResultaten(resultaten.get());
        onbewaard = true;
        laFooter4->setText(QStringLiteral("Word-file: ") + resultaten->fnWord);
        tcData->setCurrentWidget(tiCTM);
        // The last row comes into view: the end of the job, where a slip shows most.
        teSelecterenRij = resultaten->sgCTM.rowCount();
    });
}

// For word timings the hint goes under the reader's message; a recording opened as a
// transcript gets a message of its own before anything is read (empty when the file is
// no recording).
QString TformQuillometer::metHint(const QString& boodschap, const QString& pad, bool alsCTM) const {
    const QByteArray begin = beginVan(pad);
    if (!alsCTM) {
        return isOpname(begin) ? opnameAlsTekstBoodschap(pad) : QString();
    }
    const QString hint = ctmHint(begin, instellingen.scheiding);
    return hint.isEmpty() ? boodschap : boodschap + QStringLiteral("\n\n") + hint;
}

// An edit of the transcript not yet taken over makes them out of date as well.
bool TformQuillometer::resultatenActueel() const {
    return resultaten && resultaten->actueelVoor(job, instellingen) &&
           !(!weergaveText.achter && meText->document()->isModified());
}

bool TformQuillometer::magBewaren(const TBewaarNamen& namen) {
    QStringList bestaande;
    for (const QString& naam : namen.alle()) {
        if (QFileInfo::exists(naam)) {
            bestaande.append(naam);
        }
    }
    if (!bestaande.isEmpty() && !dialogen->vervangBestanden(bestaande)) {
        return false;
    }
    const TUitlijnControle& controle = resultaten->controle;
    const int verschillend = controle.aantalVergeleken - controle.aantalGelijk;
    return verschillend == 0 ||
           dialogen->bewaarMetVerschillen(verschillend, woordBestandNaam(job.formaat()));
}

void TformQuillometer::closeEvent(QCloseEvent* event) {
    if (onbewaard && resultaten && !dialogen->sluitZonderBewaren()) {
        event->ignore();
        return;
    }
    TVoorkeuren::schrijfGeometrie(saveGeometry());
    TVoorkeuren::schrijfVoorbeeldSplitsing(splitser->saveState());
    event->accept();
}

void TformQuillometer::onthoudJob() {
    if (!job.ctmNaam().isEmpty() && !job.tekstNaam().isEmpty()) {
        toonRecenteJobs(
            TVoorkeuren::voegRecenteJobToe({QFileInfo(job.ctmNaam()).absoluteFilePath(),
                                            QFileInfo(job.tekstNaam()).absoluteFilePath()}));
    }
}

void TformQuillometer::toonRecenteJobs(const QVector<TRecenteJob>& jobs) {
    // Later, not now: the menu may be changed by one of its own actions.
    for (QAction* oud : miRecent->actions()) {
        miRecent->removeAction(oud);
        oud->deleteLater();
    }
    for (int i = 0; i < jobs.size(); ++i) {
        const TRecenteJob recent = jobs.at(i);
        QAction* actie = miRecent->addAction(
            QStringLiteral("&%1 %2 + %3")
                .arg(i + 1)
                .arg(QFileInfo(recent.ctm).fileName(), QFileInfo(recent.tekst).fileName()));
        actie->setToolTip(recent.ctm + QLatin1Char('\n') + recent.tekst);
        connect(actie, &QAction::triggered, this, [this, recent] { openRecenteJob(recent); });
    }
    miRecent->setEnabled(!jobs.isEmpty());
}

void TformQuillometer::openRecenteJob(const TRecenteJob& recent) {
    openCTMBestand(recent.ctm);
    openTextBestand(recent.tekst);
}

void TformQuillometer::miSaveClick() {
    if (!resultatenActueel()) {
        return;
    }
    voerUit(TTabellen::Blijven, [this] {
        const QFileInfo voorstel(voorgesteldeSRTNaam(job));
        // Beside the transcript, unless the results of a transcript from its folder were
        // saved elsewhere before.
        const QString tekstMap = voorstel.absolutePath();
        const QString eerder = TVoorkeuren::leesBewaarMap(tekstMap);
        const QString gekozen =
            dialogen->bewaarBestand(QStringLiteral("Save Subtitle, Karaoke, and Transcript file"),
                                    QFileInfo(eerder).isDir() ? eerder : voorstel.path(),
                                    voorstel.fileName(), bewaarFilters);
        if (gekozen.isEmpty()) {
            return;
        }
        const TBewaarNamen namen = bewaarNamen(*resultaten, instellingen, gekozen);
        if (!magBewaren(namen)) {
            return;
        }
        bewaar(*resultaten, job, instellingen, namen);
        onbewaard = false;
        TVoorkeuren::schrijfBewaarMap(tekstMap, QFileInfo(gekozen).absolutePath());
        const QString bewaard = QStringLiteral("Saved: ");
        laFooter1->setText(bewaard + namen.srt);
        laFooter2->setText(namen.vtt.isEmpty() ? QStringLiteral("NO VTT file was saved")
                                               : bewaard + namen.vtt);
        laFooter3->setText(bewaard + namen.html);
        laFooter4->setText(bewaard + namen.word);
    });
}

void TformQuillometer::sbBeforeChange(int waarde) {
    instellingen.tV = waarde;
    instellingGewijzigd();
}

void TformQuillometer::sbAfterChange(int waarde) {
    instellingen.tN = waarde;
    instellingGewijzigd();
}

// Classic, a built-in guide, or a guide loaded from a file; a cancelled or failed load
// keeps the style there was.
void TformQuillometer::cbStijlChange(int keuze) {
    const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
    if (keuze == 0) {
        instellingen.stijl.reset();
    } else if (keuze <= gidsen.size()) {
        instellingen.stijl = gidsen.at(keuze - 1);
    } else {
        const QString pad = dialogen->openBestand(stijlFilters, 0);
        if (!pad.isEmpty()) {
            voerUit(TTabellen::Blijven,
                    [this, &pad] { instellingen.stijl = leesGidsBestand(pad); });
        }
    }
    toonStijlKeuze();
    instellingGewijzigd();
}

// The combo box shows the style the settings hold; a guide from a file as "Custom...".
void TformQuillometer::toonStijlKeuze() {
    const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
    int keuze = 0;
    if (instellingen.stijl) {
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

// The phrases of the breaking cues, from the phrase table's current row, round at the end.
void TformQuillometer::gaNaarBreuk(bool vooruit) {
    const std::vector<int> zinnen = brekendeZinnen();
    if (zinnen.empty()) {
        return;
    }
    const QModelIndex huidig = sgSRT->currentIndex();
    const int van = huidig.isValid() ? huidig.row() : (vooruit ? -1 : srtModel->rowCount());
    int rij = vooruit ? volgendeSlip(zinnen, van) : vorigeSlip(zinnen, van);
    if (rij < 0) {
        rij = vooruit ? zinnen.front() : zinnen.back();
    }
    const QModelIndex cel = srtModel->index(rij, std::max(0, huidig.column()));
    sgSRT->setCurrentIndex(cel);
    sgSRT->scrollTo(cel);
}

std::vector<int> TformQuillometer::brekendeZinnen() const {
    const TResultaten* r = resultatenVanJob();
    if (r == nullptr || !r->stijlControle) {
        return {};
    }
    return zinnenVanCues(r->sgSRT, r->mijnSRTs.Cues, brekendeCues(*r->stijlControle));
}

void TformQuillometer::instellingGewijzigd() {
    TVoorkeuren::schrijfInstellingen(instellingen);
    ververs(TTabellen::Blijven);
}

void TformQuillometer::btZoekSpeakersClick() {
    neemTekstViewOver();
    const QString prefix = sprekerPrefix(edSpeakerID->text());
    edSpeakerID->setText(prefix);
    const TSprekerZoeking zoeking = zoekSprekers(prefix, job.tekst());
    lbSpeakers->clear();
    lbSpeakers->addItems(zoeking.deSpeakers);
    // A search that finds nothing keeps the proposal of the last one that did.
    if (!zoeking.voorstel.isEmpty()) {
        edSpeakerID->setText(zoeking.voorstel);
        tijdelijk = zoeking.voorstel;
    }
    btSpeakerID->setEnabled(!zoeking.deSpeakers.isEmpty());
    // Taking over an edited transcript may have outdated the results.
    ververs(TTabellen::Blijven);
}

// The prefix applies from the next Open, Text: the open transcript is not scraped again.
void TformQuillometer::btSpeakerIDClick() {
    instellingen.speakerID = tijdelijk;
    TVoorkeuren::schrijfInstellingen(instellingen);
}

// From the word table's current row to the start of the next stretch of disagreeing rows
// (a slip spoils many rows in a row, and one stop for it is enough); past the last Next
// starts again at the first, and before the first Previous goes round to the last.
void TformQuillometer::btVolgendVerschilClick() {
    const TUitlijnControle* controle = getoondeControle();
    if (controle == nullptr) {
        return;
    }
    const std::vector<int> begins = slipBegins(*controle);
    const int rij = volgendeSlip(begins, sgCTM->currentIndex().row());
    gaNaarVerschil(rij >= 0 ? rij : volgendeSlip(begins, -1));
}

void TformQuillometer::btVorigVerschilClick() {
    const TUitlijnControle* controle = getoondeControle();
    if (controle == nullptr) {
        return;
    }
    const QModelIndex huidig = sgCTM->currentIndex();
    const std::vector<int> begins = slipBegins(*controle);
    const int rij = vorigeSlip(begins, huidig.isValid() ? huidig.row() : ctmModel->rowCount());
    gaNaarVerschil(rij >= 0 ? rij : vorigeSlip(begins, ctmModel->rowCount()));
}

// The word table comes to the front with the row selected and scrolled into view.
void TformQuillometer::gaNaarVerschil(int rij) {
    if (rij < 0) {
        return;
    }
    geselecteerdeKolom = std::max(0, sgCTM->currentIndex().column());
    tcData->setCurrentWidget(tiCTM);
    selecteerRij(rij);
}

void TformQuillometer::voerUit(TTabellen tabellen, const std::function<void()>& opdracht) {
    // A reset forgets the current cell; a selection afterwards keeps the user's column.
    geselecteerdeKolom = std::max(0, sgCTM->currentIndex().column());
    teSelecterenRij = -1; // a command that wants a row selected sets it
    bool mislukt = false;
    QString boodschap;
    try {
        opdracht();
    } catch (const EQuillometer& fout) {
        mislukt = true;
        boodschap = fout.message();
    } catch (const std::bad_alloc&) {
        mislukt = true;
        boodschap = QStringLiteral("Not enough memory for this job.");
    } catch (const std::exception& fout) {
        mislukt = true;
        boodschap = QString::fromUtf8(fout.what());
    }
    // A failed command changed nothing of the job or its results; shown either way.
    ververs(tabellen);
    if (teSelecterenRij >= 0) {
        selecteerRij(teSelecterenRij);
    }
    if (mislukt) {
        dialogen->toonFout(boodschap);
    }
}

// ---- Showing the job and its results ----

// The results of the opened files, when Convert has made them since they were opened.
const TResultaten* TformQuillometer::resultatenVanJob() const {
    return resultaten && resultaten->jobVersie == job.versie() ? resultaten.get() : nullptr;
}

const TUitlijnControle* TformQuillometer::getoondeControle() const {
    const TResultaten* r = resultatenVanJob();
    return r != nullptr ? &r->controle : nullptr;
}

void TformQuillometer::ververs(TTabellen tabellen) {
    if (tabellen == TTabellen::KunnenWijzigen) {
        // The word table of the results, or before Convert the aligned words alone.
        const TResultaten* r = resultatenVanJob();
        ctmModel->toon(r != nullptr ? &r->sgCTM : &job.ctmTabel(), getoondeControle());
        srtModel->toon(resultaten ? &resultaten->sgSRT : &legeZinTabel, nullptr,
                       gemarkeerdeZinnen());
        zetKolomBreedtes();
    }
    toonRegels(weergaveText, job.tekst());
    toonRegels(weergaveSRT, resultaten ? resultaten->srt : QStringList());
    toonRegels(weergaveVTT, resultaten ? resultaten->vtt : QStringList());
    toonRegels(weergaveWord, resultaten ? resultaten->word : QStringList());

    miConvert->setEnabled(job.kanConverteren());
    miSave->setEnabled(resultatenActueel());
    laVerouderd->setVisible(resultaten != nullptr && !resultatenActueel());
    const QFileInfo naam(job.tekstNaam().isEmpty() ? job.ctmNaam() : job.tekstNaam());
    setWindowTitle(naam.fileName().isEmpty()
                       ? QStringLiteral("Quillometer")
                       : naam.completeBaseName() + QStringLiteral(" \u2014 Quillometer"));
    toonUitlijning();
    paVoorbeeld->markeerCues(gemarkeerdeCues());
    vulZichtbareWeergaven();
}

// The last Convert's check; before any Convert only the hint about field 4, if the opened
// CTM file gives reason for it.
void TformQuillometer::toonUitlijning() {
    const QString duurKeuze = rbDuration->text();
    const TUitlijnControle* controle = getoondeControle();
    if (controle != nullptr) {
        laUitlijning->setText(controle->samenvatting(duurKeuze));
    } else if (job.eindenVoorStart()) {
        QString hint = TUitlijnControle::duurHint(duurKeuze);
        hint[0] = hint[0].toUpper();
        laUitlijning->setText(hint);
    } else {
        laUitlijning->clear();
    }
    const TResultaten* r = resultatenVanJob();
    laStijl->setText(r != nullptr && r->stijlControle ? r->stijlControle->samenvatting : QString());
    const bool heeftBreuken = !brekendeZinnen().empty();
    btVorigeBreuk->setEnabled(heeftBreuken);
    btVolgendeBreuk->setEnabled(heeftBreuken);
    btMatchen->setVisible(controle != nullptr && !controle->slips.empty() &&
                          resultaten->instellingen.koppeling == TKoppeling::OpPositie);
    const bool heeftVerschillen = controle != nullptr && !controle->verschillen.empty();
    for (QPushButton* knop : {btVorigVerschil, btVolgendVerschil}) {
        knop->setEnabled(heeftVerschillen);
    }
    for (QShortcut* sneltoets : {scVorigVerschil, scVolgendVerschil}) {
        sneltoets->setEnabled(heeftVerschillen);
    }
}

void TformQuillometer::toonRegels(TTekstWeergave& weergave, const QStringList& regels) {
    if (regels == weergave.regels) {
        return;
    }
    weergave.regels = regels;
    weergave.achter = true;
}

void TformQuillometer::vulZichtbareWeergaven() {
    for (TTekstWeergave* weergave : {&weergaveText, &weergaveSRT, &weergaveVTT, &weergaveWord}) {
        if (weergave->achter && tcData->currentWidget()->isAncestorOf(weergave->veld)) {
            vul(*weergave);
        }
    }
}

void TformQuillometer::vul(TTekstWeergave& weergave) {
    weergave.veld->setPlainText(weergave.regels.join(QLatin1Char('\n')));
    weergave.veld->document()->setModified(false);
    weergave.achter = false;
    if (weergave.veld == meSRT) {
        markeerSRTBlokken();
    }
}

// The phrases holding words that disagree with the alignment, when the results are the
// job's.
std::vector<int> TformQuillometer::gemarkeerdeZinnen() const {
    const TResultaten* r = resultatenVanJob();
    if (r == nullptr) {
        return {};
    }
    return samen(zinnenMetVerschil(r->sgCTM, r->sgSRT, r->controle), brekendeZinnen());
}

// The cues holding disagreeing words or breaking the style check.
std::vector<int> TformQuillometer::gemarkeerdeCues() const {
    const TResultaten* r = resultatenVanJob();
    if (r == nullptr) {
        return {};
    }
    const std::vector<int> verschillen = cuesMetVerschil(r->sgCTM, r->mijnSRTs.Cues, r->controle);
    return r->stijlControle ? samen(verschillen, brekendeCues(*r->stijlControle)) : verschillen;
}

// The SRT view marks the blocks of those cues (cue n is block n).
void TformQuillometer::markeerSRTBlokken() {
    const std::vector<std::pair<int, int>> blokken = srtBlokken(weergaveSRT.regels);
    QList<QTextEdit::ExtraSelection> selecties;
    QTextCharFormat tint;
    tint.setBackground(QColor(0xFF, 0xE6, 0xB3));
    tint.setForeground(Qt::black);
    tint.setProperty(QTextFormat::FullWidthSelection, true);
    for (const int cue : gemarkeerdeCues()) {
        if (cue >= static_cast<int>(blokken.size())) {
            break;
        }
        const auto [eerste, laatste] = blokken[static_cast<size_t>(cue)];
        for (int regel = eerste; regel <= laatste; ++regel) {
            QTextEdit::ExtraSelection selectie;
            selectie.cursor = QTextCursor(meSRT->document()->findBlockByNumber(regel));
            selectie.format = tint;
            selecties.append(selectie);
        }
    }
    meSRT->setExtraSelections(selecties);
}

// A double click on a word row shows the transcript line holding its word.
void TformQuillometer::toonWoordInTekst(const QModelIndex& cel) {
    const TResultaten* r = resultatenVanJob();
    if (r == nullptr || !cel.isValid()) {
        return;
    }
    const int regel = tekstRegelVanRij(r->sgCTM, cel.row(), job.tekst(), instellingen.speakerID);
    if (regel < 0) {
        return;
    }
    tcData->setCurrentWidget(tiText);
    QTextCursor cursor(meText->document()->findBlockByNumber(regel));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    meText->setTextCursor(cursor);
    meText->centerCursor();
    meText->setFocus();
}

// The user may have edited the transcript view; Convert and the speaker search read it.
void TformQuillometer::neemTekstViewOver() {
    if (weergaveText.achter || !meText->document()->isModified()) {
        return;
    }
    weergaveText.regels = regelsVan(meText);
    job.zetTekst(weergaveText.regels, instellingen);
    meText->document()->setModified(false);
}

// Selects the row asked for; one past the last row means the last row.
void TformQuillometer::selecteerRij(int rij) {
    const int aantal = ctmModel->rowCount();
    if (aantal == 0) {
        return;
    }
    const QModelIndex cel = ctmModel->index(std::min(rij, aantal - 1), geselecteerdeKolom);
    sgCTM->setCurrentIndex(cel);
    sgCTM->scrollTo(cel);
}

void TformQuillometer::zetKolomBreedtes() {
    for (int k = 0; k < static_cast<int>(ctmKolomBreedtes.size()); ++k) {
        sgCTM->setColumnWidth(k, ctmKolomBreedtes[static_cast<size_t>(k)]);
        sgSRT->setColumnWidth(k, srtKolomBreedtes[static_cast<size_t>(k)]);
    }
    pasTekstKolomAan();
}

// The phrase table's "Text" column takes the width the other columns leave.
void TformQuillometer::pasTekstKolomAan() {
    int anderen = 0;
    for (int k = 0; k < static_cast<int>(srtKolomBreedtes.size()); ++k) {
        if (k != srtTekstKolom) {
            anderen += srtKolomBreedtes[static_cast<size_t>(k)];
        }
    }
    const int minimaal = 100;
    sgSRT->setColumnWidth(srtTekstKolom, std::max(minimaal, sgSRT->width() - 10 - anderen));
}

// ---- The preview ----

void TformQuillometer::miOpnameClick() {
    const QString pad = dialogen->openOpname(opnameFilters(), TVoorkeuren::leesOpnameMap());
    if (pad.isEmpty()) {
        return;
    }
    TVoorkeuren::schrijfOpnameMap(QFileInfo(pad).absolutePath());
    opnameGekozen = true;
    paVoorbeeld->zetOpname(QFileInfo(pad).absoluteFilePath());
}

void TformQuillometer::zoekOpname() {
    const QString naast = opnameBij({job.tekstNaam(), job.ctmNaam()}, instellingen.media);
    if (naast.isEmpty() && opnameGekozen) {
        return;
    }
    opnameGekozen = false;
    paVoorbeeld->zetOpname(naast);
}

// A table follows only while it shows the results the preview plays: after opening other
// word timings the word table shows those, and its rows mean something else.
void TformQuillometer::volgAfspelen(qint64 ms) {
    if (!resultaten) {
        return;
    }
    const TAfspeelModel& model = paVoorbeeld->afspeelModel();
    if (ctmModel->getoond() == &resultaten->sgCTM) {
        volg(sgCTM, model.woordRijOp(ms));
    }
    if (srtModel->getoond() == &resultaten->sgSRT) {
        volg(sgSRT, model.zinRijOp(ms));
    }
}

// Selects the row without taking the focus; scrolls to it only while the current row is in
// view, so a user who scrolled elsewhere during playback is left there.
void TformQuillometer::volg(QTableView* tabel, int rij) {
    const QModelIndex huidig = tabel->currentIndex();
    if (rij < 0 || rij >= tabel->model()->rowCount() || (huidig.isValid() && huidig.row() == rij)) {
        return;
    }
    const bool inBeeld =
        !huidig.isValid() || tabel->viewport()->rect().intersects(tabel->visualRect(huidig));
    const QModelIndex cel = tabel->model()->index(rij, std::max(0, huidig.column()));
    tabel->selectionModel()->setCurrentIndex(cel, QItemSelectionModel::ClearAndSelect);
    if (inBeeld) {
        tabel->scrollTo(cel);
    }
}

void TformQuillometer::speelWoordRij(const QModelIndex& cel) {
    if (resultaten && ctmModel->getoond() == &resultaten->sgCTM) {
        const qint64 ms = paVoorbeeld->afspeelModel().beginVanWoordRij(cel.row());
        if (ms >= 0) {
            paVoorbeeld->speelVanaf(ms);
        }
    }
}

void TformQuillometer::speelZinRij(const QModelIndex& cel) {
    if (resultaten && srtModel->getoond() == &resultaten->sgSRT) {
        const qint64 ms = paVoorbeeld->afspeelModel().beginVanZinRij(cel.row());
        if (ms >= 0) {
            paVoorbeeld->speelVanaf(ms);
        }
    }
}

// ---- Dropping files ----

QStringList TformQuillometer::bestandenOmTeOpenen(const QMimeData* data) const {
    QStringList paden;
    if (data == nullptr || !data->hasUrls()) {
        return paden;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && soortVan(url.toLocalFile()) != TSoortBestand::Onbekend) {
            paden.append(url.toLocalFile());
        }
    }
    return paden;
}

void TformQuillometer::openBestanden(const QStringList& paden) {
    for (const QString& pad : paden) {
        if (soortVan(pad) == TSoortBestand::CTM) {
            openCTMBestand(pad);
        } else {
            openTextBestand(pad);
        }
    }
}

void TformQuillometer::dragEnterEvent(QDragEnterEvent* event) {
    if (!bestandenOmTeOpenen(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TformQuillometer::dragMoveEvent(QDragMoveEvent* event) {
    if (!bestandenOmTeOpenen(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TformQuillometer::dropEvent(QDropEvent* event) {
    const QStringList paden = bestandenOmTeOpenen(event->mimeData());
    if (paden.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    openBestanden(paden);
}

// The text views would paste a dropped file's path as text; files for the window are
// taken away from them here. The phrase table's text column follows its width.
bool TformQuillometer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == sgSRT) {
            pasTekstKolomAan();
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* slepen = static_cast<QDragMoveEvent*>(event);
        if (!bestandenOmTeOpenen(slepen->mimeData()).isEmpty()) {
            slepen->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* laten = static_cast<QDropEvent*>(event);
        const QStringList paden = bestandenOmTeOpenen(laten->mimeData());
        if (!paden.isEmpty()) {
            laten->acceptProposedAction();
            openBestanden(paden);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
