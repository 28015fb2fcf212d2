// The main window: builds the layout, forwards every command to the workflow inside one
// error boundary and then shows what the workflow computed.
#include "ui/mainQuillometer.h"

#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "ui/TCuePaneel.h"
#include "ui/TInstellingenPaneel.h"
#include "ui/TMenuBalkStijl.h"
#include "ui/TTekstWeergave.h"
#include "ui/TVoorbeeld.h"
#include "ui/TWoordenPaneel.h"
#include "ui/TZinnenPaneel.h"
#include "ui/uMarkering.h"
#include "ui/uWidgetHulp.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"
#include "workflow/uCueBewerkingen.h"
#include "workflow/uFoutHints.h"
#include "workflow/uJobBestand.h"
#include "workflow/uSprekerLijst.h"
#include "workflow/uStijlGids.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

// The pictures live in a static library, so their resource must be registered by hand.
static void registreerPlaatjes() {
    Q_INIT_RESOURCE(quillometer);
}

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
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

enum class TSoortBestand { Onbekend, CTM, Text, Opname, Job };

TSoortBestand soortVan(const QString& pad) {
    const QString extensie = QFileInfo(pad).suffix().toLower();
    if (isOpnameNaam(pad)) {
        return TSoortBestand::Opname;
    }
    if (extensie == QLatin1String("ctm") || extensie == QLatin1String("spk") ||
        extensie == QLatin1String("json") || extensie == QLatin1String("textgrid")) {
        return TSoortBestand::CTM;
    }
    if (extensie == QLatin1String("txt")) {
        return TSoortBestand::Text;
    }
    if (extensie == QLatin1String("quill")) {
        return TSoortBestand::Job;
    }
    return TSoortBestand::Onbekend;
}

// Open, CTM /  SPK starts on the first, which shows every format of word timings it reads.
const QStringList openFilters = {QStringLiteral("Word timings (*.ctm *.spk *.json *.TextGrid)"),
                                 QStringLiteral("Text-files (*.txt)"),
                                 QStringLiteral("CTM/SPK-files (*.ctm *.spk)"),
                                 QStringLiteral("Other word timings (*.json *.TextGrid)"),
                                 QStringLiteral("Quillometer jobs (*.quill)"),
                                 QStringLiteral("all files (*)")};

const QString bewaardTekst = QStringLiteral("Saved: ");

// Where a job's word timings end: the last end of its words.
qint64 eindeVan(const TleesCTM& woorden) {
    qint64 einde = 0;
    for (qsizetype i = 0; i < woorden.aantalWoorden; ++i) {
        einde = std::max(einde, woorden.Woorden.at(i).et);
    }
    return einde;
}
const QStringList stijlFilters = {QStringLiteral("Style guides (*.txt *.style)"),
                                  QStringLiteral("all files (*)")};
const QStringList bewaarFilters = {QStringLiteral("srt-files (*.srt)"),
                                   QStringLiteral("vtt-files (*.vtt)"),
                                   QStringLiteral("All files (*)")};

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
    // Beside the tabs, not above them: showing it must not move the tabs under the mouse.
    tcData->setCornerWidget(laVerouderd, Qt::TopRightCorner);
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

    verbind();
    paWoorden->toonTijdcodes(paInstellingen->tijdcodes());
    paZinnen->toonTijdcodes(paInstellingen->tijdcodes());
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
    paWoorden->toon(nullptr, nullptr);
    paZinnen->toon(nullptr, {});
    paCues->toon(nullptr);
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
    miSaveText = metNaam(new QAction(icoon("edit-document"), QStringLiteral("Save Text"), this),
                         "miSaveText");
    miSaveText->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    mbTarnwell->addAction(miExit);
    mbTarnwell->addMenu(miOpen);
    mbTarnwell->addAction(miConvert);
    mbTarnwell->addAction(miSave);
    // Added to the window as well, so the shortcuts work whatever has the focus.
    addActions({miExit, miCTM, miText, miConvert, miSave, miSaveText});
    // The tool tips name the shortcuts, so they can be found without a manual.
    for (QAction* actie : {miExit, miCTM, miText, miConvert, miSave, miSaveText}) {
        zetSneltoetsTip(actie);
    }
    // A menu bar shows no tool tips of its own: the window shows them (see eventFilter).
    mbTarnwell->installEventFilter(this);
    bovenkant->layout()->addWidget(mbTarnwell);
}

void TformQuillometer::maakTabs() {
    tcData = metNaam(new QTabWidget(), "tcData");
    paInstellingen = new TInstellingenPaneel(instellingen, this);
    paWoorden = new TWoordenPaneel(&job.ctmTabel(), this);
    paZinnen = new TZinnenPaneel(&legeZinTabel);
    paCues = new TCuePaneel(this);
    meText = new TTekstWeergave("meText", this);
    meSRT = new TTekstWeergave("meSRT", this);
    meVTT = new TTekstWeergave("meVTT", this);
    meWord = new TTekstWeergave("meWord", this);
    // What Convert made is shown as it will be saved: only the transcript can be edited.
    for (TTekstWeergave* uitvoer : {meSRT, meVTT, meWord}) {
        uitvoer->setReadOnly(true);
    }
    meText->zetMenuActies({miSaveText});
    // The transcript is prose: its lines wrap, where the results keep theirs as saved.
    meText->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    const auto voegToe = [this](QWidget* inhoud, const char* naam, const char* icoonNaam,
                                const char* titel) {
        auto* tab = metNaam(new QWidget(), naam);
        auto* laag = new QVBoxLayout(tab);
        laag->setContentsMargins(0, 0, 0, 0);
        laag->addWidget(inhoud);
        tcData->addTab(tab, icoon(icoonNaam), s(titel));
        return tab;
    };
    voegToe(paInstellingen, "tiSettings", "icon", "Settings");
    tiCTM = voegToe(paWoorden, "tiCTM", "file-sketch-with-text-lines", "CTM");
    tiText = voegToe(meText, "tiText", "edit-document", "Text");
    voegToe(paZinnen, "tiPhrases", "documents-symbol", "Phrases");
    tiCues = voegToe(paCues, "tiCues", "image-file-sketch", "Cues");
    voegToe(meSRT, "tiSRT", "image-file-sketch", "SRT");
    voegToe(meVTT, "tiVTT", "image-file-sketch", "VTT");
    voegToe(meWord, "tiWord", "documents-symbol", "Word");

    // The Edit menu: the edits of the cues, undone and done again.
    miBewerk = metNaam(new QMenu(QStringLiteral("Edit"), this), "miBewerk");
    QAction* ongedaan = paCues->geschiedenis()->createUndoAction(this, QStringLiteral("Undo"));
    ongedaan->setObjectName(QStringLiteral("miUndo"));
    ongedaan->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    QAction* opnieuw = paCues->geschiedenis()->createRedoAction(this, QStringLiteral("Redo"));
    opnieuw->setObjectName(QStringLiteral("miRedo"));
    opnieuw->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    miBewerk->addAction(ongedaan);
    miBewerk->addAction(opnieuw);
    miBewerk->addSeparator();
    miBewerk->addActions(paCues->cueActies());
    miBewerk->setToolTipsVisible(true);
    mbTarnwell->addMenu(miBewerk);
    // The shortcuts work whatever has the focus; a text being typed keeps its own undo.
    addActions({ongedaan, opnieuw});
    addActions(paCues->cueActies());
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
    connect(miSaveText, &QAction::triggered, this, &TformQuillometer::miSaveTextClick);
    connect(miOpname, &QAction::triggered, this, &TformQuillometer::miOpnameClick);
    connect(paVoorbeeld, &TVoorbeeld::positieGewijzigd, this, &TformQuillometer::volgAfspelen);
    connect(paVoorbeeld, &TVoorbeeld::cueRandVersleept, paCues, &TCuePaneel::versleepRand);

    // A setting the user changes is in the job's settings at once; one that Convert reads
    // makes the last results out of date, which Save shows.
    connect(paInstellingen, &TInstellingenPaneel::gewijzigd, this,
            &TformQuillometer::instellingGewijzigd);
    connect(paInstellingen, &TInstellingenPaneel::tijdcodesGewijzigd, this, [this](bool aan) {
        paWoorden->toonTijdcodes(aan);
        paZinnen->toonTijdcodes(aan);
    });
    connect(paInstellingen, &TInstellingenPaneel::eigenGidsGevraagd, this,
            &TformQuillometer::kiesEigenGids);
    connect(paInstellingen, &TInstellingenPaneel::zoekSprekersGevraagd, this,
            &TformQuillometer::btZoekSpeakersClick);
    connect(paInstellingen, &TInstellingenPaneel::zetSpeakerIDGevraagd, this,
            &TformQuillometer::btSpeakerIDClick);

    connect(paWoorden, &TWoordenPaneel::rijGeklikt, this, &TformQuillometer::speelWoordRij);
    connect(paWoorden, &TWoordenPaneel::rijGekozen, this, &TformQuillometer::zoekWoordRij);
    connect(paWoorden, &TWoordenPaneel::rijDubbelGeklikt, this,
            &TformQuillometer::toonWoordInTekst);
    connect(paWoorden, &TWoordenPaneel::wilInBeeld, this,
            [this] { tcData->setCurrentWidget(tiCTM); });
    // A slip under pairing in order: one click converts again with matching.
    connect(paWoorden, &TWoordenPaneel::matchenGevraagd, this, [this] {
        paInstellingen->kiesKoppeling(TKoppeling::DoorMatchen);
        miConvertClick();
    });
    connect(paZinnen, &TZinnenPaneel::rijGeklikt, this, &TformQuillometer::speelZinRij);
    connect(paCues, &TCuePaneel::cueGeklikt, this, &TformQuillometer::speelCue);
    connect(paCues, &TCuePaneel::cuesGewijzigd, this, &TformQuillometer::cuesBewerkt);
    connect(paCues, &TCuePaneel::wilInBeeld, this, [this] { tcData->setCurrentWidget(tiCues); });
    connect(paCues, &TCuePaneel::lusGevraagd, this, [this](int cue) {
        lusCue = cue;
        speelCue(cue);
    });
    connect(paCues, &TCuePaneel::fout, this,
            [this](const QString& boodschap) { dialogen->toonFout(boodschap); });

    connect(tcData, &QTabWidget::currentChanged, this, [this] { vulZichtbareWeergaven(); });
    connect(meSRT, &TTekstWeergave::gevuld, this, &TformQuillometer::markeerSRTBlokken);
    // An edit of the transcript outdates the results at once, and an undo back to the text
    // they were made of makes them current again; the edited lines are taken over by the
    // commands that read them. Filling the view (achter) is no edit.
    connect(meText->document(), &QTextDocument::modificationChanged, this, [this] {
        if (!meText->isAchter()) {
            ververs(TTabellen::Blijven);
        }
    });
}

// ---- Commands ----

void TformQuillometer::miExitClick() {
    close();
}

// The open dialogs start in the job's folder, once a file of it is open.
void TformQuillometer::miCTMClick() {
    if (!magOpenen(false)) {
        return;
    }
    laadGekozen(dialogen->openBestand(openFilters, 0, jobMap()), true);
}

void TformQuillometer::miTextClick() {
    if (!magOpenen(true)) {
        return;
    }
    laadGekozen(dialogen->openBestand(openFilters, 1, jobMap()), false);
}

// A job file chosen in either Open dialog opens the whole job.
void TformQuillometer::laadGekozen(const QString& pad, bool woordTijden) {
    if (pad.isEmpty()) {
        return;
    }
    if (soortVan(pad) == TSoortBestand::Job) {
        if (!woordTijden || magTekstLaten()) {
            openJobBestand(pad);
        }
    } else if (woordTijden) {
        laadCTM(pad);
    } else {
        laadText(pad);
    }
}

QString TformQuillometer::jobMap() const {
    const QString bestand = job.tekstNaam().isEmpty() ? job.ctmNaam() : job.tekstNaam();
    return bestand.isEmpty() ? QString() : QFileInfo(bestand).absolutePath();
}

void TformQuillometer::openCTMBestand(const QString& pad) {
    if (magOpenen(false)) {
        laadCTM(pad);
    }
}

void TformQuillometer::openTextBestand(const QString& pad) {
    if (magOpenen(true)) {
        laadText(pad);
    }
}

bool TformQuillometer::magOpenen(bool metTekst) {
    if (metTekst && !magTekstLaten()) {
        return false;
    }
    if (onbewaard && resultaten) {
        if (!dialogen->openZonderBewaren()) {
            return false;
        }
        onbewaard = false;
    }
    return true;
}

bool TformQuillometer::magTekstLaten() {
    if (!tekstOnbewaard()) {
        return true;
    }
    switch (dialogen->bewaarBewerkingen(bewerkingenVraag(job.tekstNaam()))) {
    case TAntwoord::Bewaren:
        return bewaarTekst();
    case TAntwoord::NietBewaren:
        return true;
    case TAntwoord::Annuleren:
        break;
    }
    return false;
}

// The footer names every file with its folder, however the path was given.
bool TformQuillometer::laadCTM(const QString& gegeven) {
    const QString pad = QFileInfo(gegeven).absoluteFilePath();
    bool gelukt = false;
    voerUit(TTabellen::KunnenWijzigen, [this, &pad, &gelukt] {
        controleerLeesbaar(pad);
        const QByteArray begin = beginVan(pad);
        const QString andereSoort = verkeerdeSoortBoodschap(pad, begin, true);
        if (!andereSoort.isEmpty()) {
            throw EQuillometer(andereSoort);
        }
        try {
            job.openCTM(pad, instellingen);
        } catch (const EQuillometer& fout) {
            if (lijktTranscript(begin)) {
                throw EQuillometer(transcriptAlsWoordTijdenBoodschap(pad));
            }
            throw EQuillometer(metHint(fout.message(), pad));
        }
        nieuwBestandGeopend(true);
        zoekOpname();
        paVoorbeeld->zetWoordenEinde(eindeVan(job.woorden()));
        // Word timings of another format than CTM are not called a CTM file, and say which
        // format was read.
        laFooter1->setText(job.formaat() == TWoordFormaat::CTM
                               ? QStringLiteral("CTM-file: ") + pad
                               : QStringLiteral("Word timings: ") + pad + QStringLiteral(" (") +
                                     formaatNaam(job.formaat()) + QLatin1Char(')'));
        toonWoordFormaat();
        tcData->setCurrentWidget(tiCTM);
        gelukt = true;
    });
    return gelukt;
}

bool TformQuillometer::laadText(const QString& gegeven) {
    const QString pad = QFileInfo(gegeven).absoluteFilePath();
    bool gelukt = false;
    voerUit(TTabellen::Blijven, [this, &pad, &gelukt] {
        controleerLeesbaar(pad);
        const QString andereSoort = verkeerdeSoortBoodschap(pad, beginVan(pad), false);
        if (!andereSoort.isEmpty()) {
            throw EQuillometer(andereSoort);
        }
        job.openText(pad, instellingen);
        // The view shows the file as it is now, even when it shows the same lines edited.
        meText->vergeetBewerkingen();
        tekstGewijzigd = false;
        nieuwBestandGeopend(false);
        zoekOpname();
        laFooter3->setText(QStringLiteral("Text-file: ") + pad);
        tcData->setCurrentWidget(tiText);
        gelukt = true;
    });
    return gelukt;
}

void TformQuillometer::laadOpname(const QString& pad) {
    opnameGekozen = true;
    paVoorbeeld->zetOpname(QFileInfo(pad).absoluteFilePath());
}

void TformQuillometer::nieuwBestandGeopend(bool ctm) {
    (ctm ? ctmNieuw : tekstNieuw) = true;
    titelBestand = ctm ? job.ctmNaam() : job.tekstNaam();
    for (QLabel* regel : {laFooter1, laFooter2, laFooter3, laFooter4}) {
        if (regel->text().startsWith(bewaardTekst) ||
            regel->text() == QLatin1String("NO VTT file was saved")) {
            regel->clear();
        }
    }
    // Only a pair opened one after the other is a job: the word timings of one job with the
    // transcript of the last would be no use on the menu.
    if (ctmNieuw && tekstNieuw) {
        onthoudJob();
        ctmNieuw = false;
        tekstNieuw = false;
    }
}

// The views let go of the old results' tables before those go; ververs shows the new ones.
void TformQuillometer::neemResultatenOver(std::unique_ptr<TResultaten> nieuw) {
    paWoorden->toon(&job.ctmTabel(), nullptr);
    paZinnen->toon(&legeZinTabel, {});
    paCues->toon(nullptr);
    resultaten = std::move(nieuw);
    voorbeeldResultaten = resultaten.get();
    paVoorbeeld->toonResultaten(voorbeeldResultaten);
    laFooter4->setText(QStringLiteral("Word-file: ") +
                       QFileInfo(resultaten->fnWord).absoluteFilePath());
}

void TformQuillometer::miConvertClick() {
    neemTekstViewOver();
    voerUit(TTabellen::KunnenWijzigen, [this] {
        std::unique_ptr<TResultaten> nieuw = converteer(job, instellingen);
        if (!neemBewerkingenOver(*nieuw)) {
            return;
        }
        neemResultatenOver(std::move(nieuw));
        onbewaard = true;
        tcData->setCurrentWidget(tiCTM);
        // The first place the words disagree comes into view, and the player goes there;
        // when all agree, the last row: the end of the job, where a slip would show most.
        const std::vector<int> begins = slipBegins(resultaten->controle);
        teSelecterenRij = begins.empty() ? resultaten->sgCTM.rowCount() : begins.front();
        if (!begins.empty()) {
            eersteSlipTonen = true;
        }
    });
}

// The hint for word timings that could not be read goes under the reader's message.
QString TformQuillometer::metHint(const QString& boodschap, const QString& pad) const {
    const QString hint = ctmHint(beginVan(pad), instellingen.scheiding);
    return hint.isEmpty() ? boodschap : boodschap + QStringLiteral("\n\n") + hint;
}

// The edits of the cues go on into the new results where their cues are made the same; the
// user says whether the others may go.
bool TformQuillometer::neemBewerkingenOver(TResultaten& nieuw) {
    if (!resultaten || !heeftBewerkingen(*resultaten)) {
        return true;
    }
    const TCueBewerkingen bewerkingen = bewerkingenVan(*resultaten);
    const int vallend = pasBewerkingenToe(nieuw, bewerkingen);
    return vallend == 0 ||
           dialogen->laatCueBewerkingenVallen(vallend, static_cast<int>(bewerkingen.size()));
}

bool TformQuillometer::openJobBestand(const QString& gegeven) {
    const QString pad = QFileInfo(gegeven).absoluteFilePath();
    if (!magOpenen(true)) {
        return false;
    }
    TJobBestand bewaard;
    bool gelezen = false;
    voerUit(TTabellen::Blijven, [this, &pad, &bewaard, &gelezen] {
        bewaard = leesJobBestand(pad, instellingen);
        controleerLeesbaar(bewaard.woordTijden);
        controleerLeesbaar(bewaard.transcript);
        gelezen = true;
    });
    if (!gelezen) {
        return false;
    }
    // The job's settings first: they say how its files are read.
    instellingen = bewaard.instellingen;
    paInstellingen->toonWaarden();
    TVoorkeuren::schrijfInstellingen(instellingen);
    if (!laadCTM(bewaard.woordTijden) || !laadText(bewaard.transcript)) {
        return false;
    }
    bool geconverteerd = false;
    voerUit(TTabellen::KunnenWijzigen, [this, &bewaard, &geconverteerd] {
        std::unique_ptr<TResultaten> nieuw = converteer(job, instellingen);
        const int vallend = pasBewerkingenToe(*nieuw, bewaard.bewerkingen);
        neemResultatenOver(std::move(nieuw));
        onbewaard = false;
        tcData->setCurrentWidget(tiCues);
        geconverteerd = true;
        if (vallend > 0) {
            throw EQuillometer(
                bewerkingenSamenvatting(static_cast<int>(bewaard.bewerkingen.size()), vallend));
        }
    });
    return geconverteerd;
}

// An edit of the transcript not yet taken over makes them out of date as well.
bool TformQuillometer::resultatenActueel() const {
    return resultaten && resultaten->actueelVoor(job, instellingen) && !tekstViewBewerkt();
}

// Typing a letter and taking it back again is no edit.
bool TformQuillometer::tekstViewBewerkt() const {
    return meText->isBewerkt() && meText->bewerkteRegels() != meText->regels();
}

bool TformQuillometer::tekstOnbewaard() const {
    return !job.tekstNaam().isEmpty() && (tekstGewijzigd || tekstViewBewerkt());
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
    if (!magTekstLaten() || (onbewaard && resultaten && !dialogen->sluitZonderBewaren())) {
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

// Both files or neither: a job whose file went is said so before anything changes.
void TformQuillometer::openRecenteJob(const TRecenteJob& recent) {
    // A job saved with its edits comes back with them.
    const QString jobNaam = jobBestandNaam(recent.tekst);
    if (QFileInfo::exists(jobNaam)) {
        openJobBestand(jobNaam);
        return;
    }
    if (!magOpenen(true)) {
        return;
    }
    bool leesbaar = false;
    voerUit(TTabellen::Blijven, [&recent, &leesbaar] {
        controleerLeesbaar(recent.ctm);
        controleerLeesbaar(recent.tekst);
        leesbaar = true;
    });
    if (leesbaar && laadCTM(recent.ctm)) {
        laadText(recent.tekst);
    }
}

void TformQuillometer::miSaveClick() {
    paCues->sluitBewerking();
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
        TBewaarNamen namen = bewaarNamen(*resultaten, instellingen, gekozen);
        // The page plays the recording the preview plays, by its name beside the page.
        if (!paVoorbeeld->opname().isEmpty()) {
            namen.opname = QFileInfo(paVoorbeeld->opname()).fileName();
        }
        // The job file keeps the edits of the cues; once there is one, it follows every Save.
        const QString jobNaam = jobBestandNaam(job.tekstNaam());
        if (heeftBewerkingen(*resultaten) || QFileInfo::exists(jobNaam)) {
            namen.jobBestand = jobNaam;
        }
        if (!magBewaren(namen)) {
            return;
        }
        // The transcript's edits that Convert took over go to its file too, if the user says.
        TAntwoord tekst = TAntwoord::NietBewaren;
        if (tekstGewijzigd) {
            tekst = dialogen->bewaarBewerkingen(bewerkingenVraag(job.tekstNaam()));
            if (tekst == TAntwoord::Annuleren) {
                return;
            }
        }
        bewaar(*resultaten, job, instellingen, namen);
        onbewaard = false;
        TVoorkeuren::schrijfBewaarMap(tekstMap, QFileInfo(gekozen).absolutePath());
        const QString bewaard = bewaardTekst;
        laFooter1->setText(bewaard + namen.srt);
        QString footer2 =
            namen.vtt.isEmpty() ? QStringLiteral("NO VTT file was saved") : bewaard + namen.vtt;
        for (const QString& document : {namen.ttml, namen.ebuTtD})
            if (!document.isEmpty())
                footer2 += QStringLiteral("; ") + bewaard + document;
        laFooter2->setText(footer2);
        laFooter3->setText(bewaard + namen.html + opnameNoot(namen));
        QString footer4 = bewaard + QFileInfo(namen.word).absoluteFilePath();
        if (!namen.jobBestand.isEmpty()) {
            footer4 += QStringLiteral("; ") + bewaard + namen.jobBestand;
        }
        laFooter4->setText(footer4);
        if (tekst == TAntwoord::Bewaren) {
            bewaarTranscript(job.tekstNaam(), job.tekst());
            tekstGewijzigd = false;
        }
    });
}

// A page whose recording is not beside it plays nothing until it is put there.
QString TformQuillometer::opnameNoot(const TBewaarNamen& namen) const {
    if (namen.opname.isEmpty() ||
        QFileInfo(paVoorbeeld->opname()).absolutePath() == QFileInfo(namen.html).absolutePath()) {
        return QString();
    }
    return QStringLiteral(" (it plays \"") + namen.opname +
           QStringLiteral("\": put the recording beside it)");
}

void TformQuillometer::miSaveTextClick() {
    if (!job.tekstNaam().isEmpty()) {
        bewaarTekst();
    }
}

bool TformQuillometer::bewaarTekst() {
    bool gelukt = false;
    voerUit(TTabellen::Blijven, [this, &gelukt] {
        neemTekstViewOver();
        bewaarTranscript(job.tekstNaam(), job.tekst());
        tekstGewijzigd = false;
        laFooter3->setText(bewaardTekst + job.tekstNaam());
        gelukt = true;
    });
    return gelukt;
}

// "Custom...": a guide loaded from a file; a cancelled or failed load keeps the style there
// was.
void TformQuillometer::kiesEigenGids() {
    const QString pad = dialogen->openBestand(stijlFilters, 0, jobMap());
    if (!pad.isEmpty()) {
        voerUit(TTabellen::Blijven, [this, &pad] { instellingen.stijl = leesGidsBestand(pad); });
    }
    paInstellingen->toonStijlKeuze();
    instellingGewijzigd();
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
    const QString prefix = sprekerPrefix(paInstellingen->sprekerPrefixTekst());
    paInstellingen->zetSprekerPrefixTekst(prefix);
    const TSprekerZoeking zoeking = zoekSprekers(prefix, job.tekst());
    paInstellingen->toonSprekers(zoeking.deSpeakers);
    // A search that finds nothing keeps the proposal of the last one that did.
    if (!zoeking.voorstel.isEmpty()) {
        paInstellingen->zetSprekerPrefixTekst(zoeking.voorstel);
        tijdelijk = zoeking.voorstel;
    }
    // Taking over an edited transcript may have outdated the results.
    ververs(TTabellen::Blijven);
}

// The prefix applies from the next Open, Text: the open transcript is not scraped again.
void TformQuillometer::btSpeakerIDClick() {
    instellingen.speakerID = tijdelijk;
    TVoorkeuren::schrijfInstellingen(instellingen);
}

// Previous / Next disagreeing row of the word table.
void TformQuillometer::btVolgendVerschilClick() {
    paWoorden->gaNaarVolgendVerschil();
}

void TformQuillometer::btVorigVerschilClick() {
    paWoorden->gaNaarVorigVerschil();
}

void TformQuillometer::voerUit(TTabellen tabellen, const std::function<void()>& opdracht) {
    // A reset forgets the current cell; a selection afterwards keeps the user's column.
    paWoorden->onthoudKolom();
    teSelecterenRij = -1; // a command that wants a row selected sets it
    bool mislukt = false;
    QString boodschap;
    try {
        opdracht();
    } catch (const std::exception& fout) {
        mislukt = true;
        boodschap = foutBoodschap(fout);
    }
    // A failed command changed nothing of the job or its results; shown either way.
    ververs(tabellen);
    if (teSelecterenRij >= 0) {
        paWoorden->selecteerRij(teSelecterenRij);
        if (eersteSlipTonen) {
            zoekWoordRij(teSelecterenRij);
        }
    }
    eersteSlipTonen = false;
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
        paWoorden->toon(r != nullptr ? &r->sgCTM : &job.ctmTabel(), getoondeControle());
        paZinnen->toon(resultaten ? &resultaten->sgSRT : &legeZinTabel, gemarkeerdeZinnen());
        TResultaten* vanJob = resultatenVanJob() != nullptr ? resultaten.get() : nullptr;
        if (paCues->getoond() != vanJob) {
            paCues->toon(vanJob);
        }
    }
    meText->toonRegels(job.tekst());
    meSRT->toonRegels(resultaten ? resultaten->srt : QStringList());
    meVTT->toonRegels(resultaten ? resultaten->vtt : QStringList());
    meWord->toonRegels(resultaten ? resultaten->word : QStringList());

    miConvert->setEnabled(job.kanConverteren());
    miSave->setEnabled(resultatenActueel());
    miSaveText->setEnabled(!job.tekstNaam().isEmpty());
    laVerouderd->setVisible(resultaten != nullptr && !resultatenActueel());
    // The strip shows the cues of the job's own results only, never another job's.
    if (resultatenVanJob() != voorbeeldResultaten) {
        voorbeeldResultaten = resultatenVanJob();
        paVoorbeeld->toonResultaten(voorbeeldResultaten);
    }
    const QFileInfo naam(titelBestand);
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
    const QString duurKeuze = paInstellingen->duurKeuze();
    const TUitlijnControle* controle = getoondeControle();
    QString regel;
    if (controle != nullptr) {
        regel = controle->samenvatting(duurKeuze);
        // The summary names the first slip; F3 finds the others.
        const std::vector<int> begins = slipBegins(*controle);
        if (begins.size() > 1) {
            regel += QStringLiteral(" %1 places disagree in all: F3 and Shift+F3 step between "
                                    "them.")
                         .arg(begins.size());
        }
    } else if (job.eindenVoorStart()) {
        regel = TUitlijnControle::duurHint(duurKeuze);
        regel[0] = regel[0].toUpper();
    } else {
        // Until both files are open, the line says what Convert waits for.
        regel = nogTeOpenen();
    }
    paWoorden->toonControle(controle, regel,
                            controle != nullptr && !controle->slips.empty() &&
                                resultaten->instellingen.koppeling == TKoppeling::OpPositie);
    const TResultaten* r = resultatenVanJob();
    paZinnen->toonStijl(r != nullptr && r->stijlControle ? r->stijlControle->samenvatting
                                                         : QString(),
                        brekendeZinnen());
}

QString TformQuillometer::nogTeOpenen() const {
    const bool geenWoorden = job.ctmNaam().isEmpty();
    const bool geenTekst = job.tekstNaam().isEmpty();
    if (geenWoorden && geenTekst) {
        return QStringLiteral("Open the word timings with Open, CTM /  SPK (Ctrl+O) and the "
                              "transcript with Open, Text (Ctrl+T), then Convert (Ctrl+R).");
    }
    if (geenTekst) {
        return QStringLiteral("Open the transcript with Open, Text (Ctrl+T), then Convert "
                              "(Ctrl+R).");
    }
    if (geenWoorden) {
        return QStringLiteral("Open the word timings with Open, CTM /  SPK (Ctrl+O), then "
                              "Convert (Ctrl+R).");
    }
    return QString();
}

void TformQuillometer::vulZichtbareWeergaven() {
    for (TTekstWeergave* weergave : {meText, meSRT, meVTT, meWord}) {
        weergave->vulAlsZichtbaar(tcData->currentWidget());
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
    const std::vector<std::pair<int, int>> blokken = srtBlokken(meSRT->regels());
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

// Other formats than CTM are no "CTM" and have no forced alignment's "FA-Word".
void TformQuillometer::toonWoordFormaat() {
    const bool ctm = job.formaat() == TWoordFormaat::CTM;
    tcData->setTabText(tcData->indexOf(tiCTM),
                       ctm ? QStringLiteral("CTM") : QStringLiteral("Word timings"));
    paWoorden->noemWoordKolom(ctm ? QString() : QStringLiteral("Aligned word"));
}

// A double click on a word row shows the transcript line holding its word.
void TformQuillometer::toonWoordInTekst(int rij) {
    const TResultaten* r = resultatenVanJob();
    if (r == nullptr) {
        return;
    }
    const int regel = tekstRegelVanRij(r->sgCTM, rij, job.tekst(), instellingen.speakerID);
    if (regel < 0) {
        return;
    }
    tcData->setCurrentWidget(tiText);
    // The line is marked, not selected: a key typed next must not replace it.
    const QTextCursor cursor(meText->document()->findBlockByNumber(regel));
    QTextEdit::ExtraSelection markering;
    markering.cursor = cursor;
    markering.format.setBackground(QColor(0xFF, 0xE6, 0xB3));
    markering.format.setForeground(Qt::black);
    markering.format.setProperty(QTextFormat::FullWidthSelection, true);
    meText->setExtraSelections({markering});
    meText->setTextCursor(cursor);
    meText->centerCursor();
    meText->setFocus();
}

// The user may have edited the transcript view; Convert and the speaker search read it.
void TformQuillometer::neemTekstViewOver() {
    if (!meText->isBewerkt()) {
        return;
    }
    const QStringList regels = meText->bewerkteRegels();
    job.zetTekst(regels, instellingen);
    meText->neemOver(regels);
    tekstGewijzigd = true;
}

// ---- The preview ----

void TformQuillometer::miOpnameClick() {
    const QString eerder = TVoorkeuren::leesOpnameMap();
    const QString pad = dialogen->openOpname(opnameFilters(), eerder.isEmpty() ? jobMap() : eerder);
    if (pad.isEmpty()) {
        return;
    }
    TVoorkeuren::schrijfOpnameMap(QFileInfo(pad).absolutePath());
    laadOpname(pad);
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
    if (paWoorden->getoond() == &resultaten->sgCTM) {
        paWoorden->volg(model.woordRijOp(ms));
    }
    if (paZinnen->getoond() == &resultaten->sgSRT) {
        paZinnen->volg(model.zinRijOp(ms));
    }
    if (paCues->getoond() == resultaten.get()) {
        paCues->volg(ms);
        // A looped cue plays again from its start once it ends.
        const QVector<TCue>& cues = resultaten->mijnSRTs.Cues;
        if (lusCue >= 0 && lusCue < cues.size() && ms >= cues.at(lusCue).et &&
            paVoorbeeld->speelt()) {
            paVoorbeeld->zoekNaar(cues.at(lusCue).st);
        }
    }
}

void TformQuillometer::speelCue(int cue) {
    if (resultaten && paCues->getoond() == resultaten.get() && cue >= 0 &&
        cue < resultaten->mijnSRTs.Cues.size()) {
        paVoorbeeld->speelVanaf(resultaten->mijnSRTs.Cues.at(cue).st);
    }
}

void TformQuillometer::cuesBewerkt() {
    onbewaard = true;
    voerUit(TTabellen::KunnenWijzigen, [] {});
    // The strip and the cue under the player show the edited cues.
    paVoorbeeld->toonResultaten(voorbeeldResultaten);
}

void TformQuillometer::speelWoordRij(int rij) {
    if (resultaten && paWoorden->getoond() == &resultaten->sgCTM) {
        const qint64 ms = paVoorbeeld->afspeelModel().beginVanWoordRij(rij);
        if (ms >= 0) {
            paVoorbeeld->speelVanaf(ms);
        }
    }
}

void TformQuillometer::zoekWoordRij(int rij) {
    if (resultaten && paWoorden->getoond() == &resultaten->sgCTM) {
        const qint64 ms = paVoorbeeld->afspeelModel().beginVanWoordRij(rij);
        if (ms >= 0) {
            paVoorbeeld->zoekNaar(ms);
        }
    }
}

void TformQuillometer::speelZinRij(int rij) {
    if (resultaten && paZinnen->getoond() == &resultaten->sgSRT) {
        const qint64 ms = paVoorbeeld->afspeelModel().beginVanZinRij(rij);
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

// One question for all the files: a recording alone drops nothing.
void TformQuillometer::openBestanden(const QStringList& paden) {
    const auto soortIs = [&paden](TSoortBestand soort) {
        return std::any_of(paden.cbegin(), paden.cend(),
                           [soort](const QString& pad) { return soortVan(pad) == soort; });
    };
    const bool metTekst = soortIs(TSoortBestand::Text) || soortIs(TSoortBestand::Onbekend);
    if ((metTekst || soortIs(TSoortBestand::CTM)) && !magOpenen(metTekst)) {
        return;
    }
    for (const QString& pad : paden) {
        switch (soortVan(pad)) {
        case TSoortBestand::CTM:
            laadCTM(pad);
            break;
        case TSoortBestand::Opname:
            laadOpname(pad);
            break;
        case TSoortBestand::Job:
            openJobBestand(pad);
            break;
        case TSoortBestand::Text:
        case TSoortBestand::Onbekend:
            laadText(pad);
            break;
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

// The menu bar's tool tips name the shortcuts of its commands. The text views would paste a
// dropped file's path as text; files for the window are taken away from them here.
bool TformQuillometer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mbTarnwell && event->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(event);
        const QAction* actie = mbTarnwell->actionAt(hulp->pos());
        if (actie != nullptr && actie->menu() == nullptr && !actie->toolTip().isEmpty()) {
            QToolTip::showText(hulp->globalPos(), actie->toolTip(), mbTarnwell);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    switch (event->type()) {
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
