// The preview panel: Qt Multimedia's player, the cue line, the strip, and the shortcuts
// Space (play / pause) and + / - (zoom).
#include "ui/TVoorbeeld.h"

#include "model/defWaves.h"
#include "ui/TGolfStrook.h"
#include "ui/TGolfVormLader.h"
#include "workflow/TResultaten.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

QString extensieVan(TMediaSoort soort) {
    switch (soort) {
    case TMediaSoort::Mp4:
        return QStringLiteral("mp4");
    case TMediaSoort::Mp3:
        return QStringLiteral("mp3");
    case TMediaSoort::Wav:
        break;
    }
    return QStringLiteral("wav");
}

template <typename W> W* metNaam(W* widget, const char* naam) {
    widget->setObjectName(QString::fromUtf8(naam));
    return widget;
}

} // namespace

// The recordings the preview plays, found beside the job, dropped or chosen.
const QStringList& opnameExtensies() {
    static const QStringList extensies = {QStringLiteral("wav"), QStringLiteral("mp4"),
                                          QStringLiteral("mp3"), QStringLiteral("m4a"),
                                          QStringLiteral("ogg"), QStringLiteral("flac")};
    return extensies;
}

bool isOpnameNaam(const QString& pad) {
    return opnameExtensies().contains(QFileInfo(pad).suffix().toLower());
}

QString opnameBij(const QStringList& paden, TMediaSoort voorkeur) {
    QStringList extensies = {extensieVan(voorkeur)};
    for (const QString& extensie : opnameExtensies()) {
        if (!extensies.contains(extensie)) {
            extensies.append(extensie);
        }
    }
    for (const QString& pad : paden) {
        if (pad.isEmpty()) {
            continue;
        }
        const QFileInfo bestand(pad);
        for (const QString& extensie : extensies) {
            // Recorders write the extension in capitals too.
            for (const QString& schrijfwijze : {extensie, extensie.toUpper()}) {
                const QFileInfo opname(bestand.dir(), bestand.completeBaseName() +
                                                          QLatin1Char('.') + schrijfwijze);
                if (opname.isFile()) {
                    return opname.absoluteFilePath();
                }
            }
        }
    }
    return QString();
}

QStringList opnameFilters() {
    return {QStringLiteral("Recordings (*.") + opnameExtensies().join(QStringLiteral(" *.")) +
                QLatin1Char(')'),
            QStringLiteral("all files (*)")};
}

TVoorbeeld::TVoorbeeld(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("paVoorbeeld"));
    lader = new TGolfVormLader(this);
    // The player reports its position ten times a second; in between, the playhead moves on
    // by the clock, so it glides instead of jumping.
    loper = new QTimer(this);
    loper->setInterval(30);
    connect(loper, &QTimer::timeout, this, [this] {
        const qint64 verder = std::min<qint64>(sindsPositie.elapsed(), 250);
        stGolf->zetPositie(
            pos + static_cast<qint64>(static_cast<double>(verder) * speler->playbackRate()));
    });

    btAfspelen = metNaam(new QPushButton(), "btAfspelen");
    btAfspelen->setFocusPolicy(Qt::TabFocus);
    btAfspelen->setToolTip(QStringLiteral("Play or pause the recording (Space)"));
    laTijd = metNaam(new QLabel(), "laTijd");
    laTijd->setTextFormat(Qt::PlainText);
    slPositie = metNaam(new QSlider(Qt::Horizontal), "slPositie");
    slPositie->setFocusPolicy(Qt::NoFocus);
    slPositie->setToolTip(QStringLiteral("Where the playback is; drag to go elsewhere"));
    laOpname = metNaam(new QLabel(), "laOpname");
    laOpname->setTextFormat(Qt::PlainText);
    // A long name or message must not widen the window.
    laOpname->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    laCue = metNaam(new QLabel(), "laCue");
    laCue->setTextFormat(Qt::PlainText);
    laCue->setAlignment(Qt::AlignCenter);
    QFont vet = laCue->font();
    vet.setBold(true);
    laCue->setFont(vet);
    laCue->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Two lines, as a cue has at most on screen, so the panel does not jump with the text.
    laCue->setFixedHeight(laCue->fontMetrics().lineSpacing() * 2 + 4);
    laCue->setToolTip(QStringLiteral("The cue on screen at the playback position"));
    stGolf = metNaam(new TGolfStrook(), "stGolf");

    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(6, 4, 6, 2);
    laag->setSpacing(2);
    auto* regel = new QHBoxLayout();
    regel->addWidget(btAfspelen);
    regel->addWidget(laTijd);
    regel->addWidget(slPositie, 3);
    regel->addWidget(laOpname, 2);
    laag->addLayout(regel);
    laag->addWidget(laCue);
    laag->addWidget(stGolf, 1);

    connect(btAfspelen, &QPushButton::clicked, this, &TVoorbeeld::speelOfPauzeer);
    connect(slPositie, &QSlider::sliderMoved, this, [this](int ms) { zoekNaar(ms); });
    connect(stGolf, &TGolfStrook::gekozen, this, &TVoorbeeld::zoekNaar);
    connect(stGolf, &TGolfStrook::randVersleept, this, &TVoorbeeld::cueRandVersleept);
    connect(lader, &TGolfVormLader::klaar, this, [this] {
        stGolf->update();
        toonDuur();
    });
    connect(lader, &TGolfVormLader::mislukt, this, [this](const QString& boodschap) {
        toonOpnameRegel(QStringLiteral("no waveform"), boodschap);
    });

    // Window-wide, but an editable text that has the focus keeps these keys for typing
    // (Qt asks it first), so Space in the transcript is a space.
    auto* spatie = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(spatie, &QShortcut::activated, this, &TVoorbeeld::speelOfPauzeer);
    for (const QKeySequence& toets : {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}) {
        connect(new QShortcut(toets, this), &QShortcut::activated, this, [this] { zoom(0.5); });
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Minus), this), &QShortcut::activated, this,
            [this] { zoom(2.0); });
    connect(new QShortcut(QKeySequence(Qt::Key_0), this), &QShortcut::activated, stGolf,
            &TGolfStrook::pasInVenster);

    toonResultaten(nullptr);
    toonOpnameRegel();
    toonKnop();
}

// The strip lets go of the model before it goes; the children (the strip, the player and
// the loader, which stops its reading) are deleted after the members.
TVoorbeeld::~TVoorbeeld() {
    stGolf->toon(nullptr, nullptr);
}

const TGolfVorm& TVoorbeeld::golfVorm() const {
    return lader->golfVorm();
}

bool TVoorbeeld::leestGolfVorm() const {
    return lader->bezig();
}

void TVoorbeeld::toonResultaten(const TResultaten* resultaten) {
    model = resultaten != nullptr ? TAfspeelModel(*resultaten) : TAfspeelModel();
    stGolf->toon(&model, &lader->golfVorm());
    toonDuur();
    toonPositie(pos);
}

void TVoorbeeld::markeerCues(std::vector<int> cues) {
    stGolf->markeer(std::move(cues));
}

void TVoorbeeld::zetOpname(const QString& pad) {
    if (pad == opnamePad) {
        return;
    }
    opnamePad = pad;
    opnameDuur = 0;
    storingNoot.clear();
    storingMelding.clear();
    wachtendePositie = -1;
    if (pad.isEmpty()) {
        lader->stop();
        if (speler != nullptr) {
            speler->stop();
            speler->setSource(QUrl());
        }
    } else {
        maakSpeler();
        speler->setSource(QUrl::fromLocalFile(QFileInfo(pad).absoluteFilePath()));
        lader->laad(pad);
    }
    stGolf->toon(&model, &lader->golfVorm());
    toonOpnameRegel();
    toonDuur();
    toonKnop();
}

// Made on first use: a window without a recording never starts the media back end.
void TVoorbeeld::maakSpeler() {
    if (speler != nullptr) {
        return;
    }
    speler = new QMediaPlayer(this);
    geluid = new QAudioOutput(this);
    speler->setAudioOutput(geluid);
    connect(speler, &QMediaPlayer::positionChanged, this, &TVoorbeeld::neemPositieOver);
    connect(speler, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        opnameDuur = ms;
        toonDuur();
    });
    connect(speler, &QMediaPlayer::playbackStateChanged, this, [this] {
        toonKnop();
        if (speelt()) {
            loper->start();
        } else {
            loper->stop();
            stGolf->zetPositie(pos);
        }
    });
    // GStreamer drops a seek made while it loads, and one made when loaded but not yet
    // buffered if it was told to play: the seek is made again at both steps (and when the
    // playing reports another place, see neemPositieOver).
    connect(speler, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus st) {
        if (wachtendePositie < 0) {
            return;
        }
        if (st == QMediaPlayer::LoadedMedia) {
            speler->setPosition(wachtendePositie);
        } else if (st == QMediaPlayer::BufferedMedia) {
            speler->setPosition(std::exchange(wachtendePositie, -1));
        }
    });
    connect(speler, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reden) {
                toonOpnameRegel(QStringLiteral("cannot play"),
                                QStringLiteral("Cannot play the recording \"%1\": %2")
                                    .arg(QFileInfo(opnamePad).absoluteFilePath(), reden));
            });
}

// While a seek made during loading is pending, a report from elsewhere (the start) means
// the seek was dropped: it is made again, and the report is not shown, until the player
// gets there or has been asked often enough.
void TVoorbeeld::neemPositieOver(qint64 ms) {
    constexpr int maxPogingen = 20; // about two seconds of reports
    if (wachtendePositie >= 0) {
        if (std::abs(ms - wachtendePositie) > 250 && ++zoekPogingen <= maxPogingen) {
            speler->setPosition(wachtendePositie);
            return;
        }
        wachtendePositie = -1;
    }
    toonPositie(ms);
}

bool TVoorbeeld::speelt() const {
    return speler != nullptr && speler->playbackState() == QMediaPlayer::PlayingState;
}

void TVoorbeeld::speelVanaf(qint64 ms) {
    zoekNaar(ms);
    if (speler != nullptr && !opnamePad.isEmpty() && !voorbijOpname(ms)) {
        speler->play();
    }
}

qint64 TVoorbeeld::opnameLengte() const {
    return std::max(opnameDuur, lader->golfVorm().duurMs());
}

bool TVoorbeeld::voorbijOpname(qint64 ms) const {
    return opnameLengte() > 0 && ms >= opnameLengte();
}

// A time past the recording's end (a recording shorter than its timings) is shown, and the
// rows follow it, but the player stays where it is: it would stop at its end and report that
// place, selecting another row than the one asked for.
void TVoorbeeld::zoekNaar(qint64 ms) {
    const qint64 doel = std::max<qint64>(0, ms);
    if (speler != nullptr && !opnamePad.isEmpty() && voorbijOpname(doel)) {
        speler->pause();
    } else if (speler != nullptr && !opnamePad.isEmpty()) {
        // A player still loading its recording drops a seek: it is made once loaded.
        const QMediaPlayer::MediaStatus st = speler->mediaStatus();
        if (st == QMediaPlayer::LoadingMedia || st == QMediaPlayer::LoadedMedia) {
            wachtendePositie = doel;
            zoekPogingen = 0;
        }
        speler->setPosition(doel);
    }
    // Shown at once: the player reports the new position only when it gets there.
    toonPositie(doel);
}

void TVoorbeeld::speelOfPauzeer() {
    if (speler == nullptr || opnamePad.isEmpty()) {
        return;
    }
    if (speelt()) {
        speler->pause();
        return;
    }
    // At the end, play starts again from the beginning.
    if (opnameDuur > 0 && pos >= opnameDuur) {
        zoekNaar(0);
    }
    speler->setPosition(pos);
    speler->play();
}

void TVoorbeeld::pauzeer() {
    if (speelt()) {
        speler->pause();
    }
}

void TVoorbeeld::zoom(double factor) {
    stGolf->zoom(factor);
}

qint64 TVoorbeeld::duur() const {
    return std::max({opnameDuur, model.einde(), lader->golfVorm().duurMs()});
}

void TVoorbeeld::toonPositie(qint64 ms) {
    pos = ms;
    sindsPositie.restart();
    stGolf->zetPositie(ms);
    if (!slPositie->isSliderDown()) {
        const QSignalBlocker stil(slPositie);
        slPositie->setValue(static_cast<int>(std::min<qint64>(ms, slPositie->maximum())));
    }
    laTijd->setText(tijdTekst(ms) + QStringLiteral(" / ") + tijdTekst(duur()));
    const int cue = model.cueOp(ms);
    laCue->setText(cue >= 0 ? model.cues()[static_cast<size_t>(cue)].tekst : QString());
    Q_EMIT positieGewijzigd(ms);
}

void TVoorbeeld::zetWoordenEinde(qint64 ms) {
    woordenEinde = ms;
    toonOpnameRegel();
}

QString TVoorbeeld::lengteMelding() const {
    const qint64 lengte = opnameLengte();
    if (opnamePad.isEmpty() || lengte <= 0 || woordenEinde <= 0) {
        return QString();
    }
    // A recording a little shorter than its timings loses a word or two at its end; one
    // that stops more than five seconds (and a twentieth) early is not the job's. A
    // recording runs on past the words by nature: only twice as long and a minute more is
    // suspect.
    const bool korter = woordenEinde - lengte > std::max<qint64>(5000, woordenEinde / 20);
    const bool langer = lengte > 2 * woordenEinde && lengte - woordenEinde > 60000;
    if (!korter && !langer) {
        return QString();
    }
    return QStringLiteral("The recording lasts ") + tijdTekst(lengte) +
           QStringLiteral(", the word timings run to ") + tijdTekst(woordenEinde) +
           QStringLiteral(": is it this job's recording?");
}

void TVoorbeeld::toonDuur() {
    toonOpnameRegel();
    stGolf->zetLengte(duur());
    const QSignalBlocker stil(slPositie);
    slPositie->setRange(0, static_cast<int>(std::min<qint64>(duur(), INT_MAX)));
    slPositie->setValue(static_cast<int>(std::min<qint64>(pos, slPositie->maximum())));
    laTijd->setText(tijdTekst(pos) + QStringLiteral(" / ") + tijdTekst(duur()));
}

void TVoorbeeld::toonOpnameRegel(const QString& kort, const QString& melding) {
    if (opnamePad.isEmpty()) {
        laOpname->setText(QStringLiteral("No recording"));
        laOpname->setToolTip(QStringLiteral(
            "A WAV or MP4 file with the name of the transcript (or of the word timings) "
            "beside it is played; another can be chosen with Open, Recording..."));
        return;
    }
    if (!kort.isEmpty()) {
        storingNoot = kort;
        storingMelding = melding;
    }
    const QString naam = QFileInfo(opnamePad).fileName();
    const QString lengte = lengteMelding();
    const QString noot =
        !storingNoot.isEmpty() ? storingNoot
        : lengte.isEmpty()
            ? QString()
            : (woordenEinde > opnameLengte() ? QStringLiteral("shorter than the word timings")
                                             : QStringLiteral("longer than the word timings"));
    laOpname->setText(noot.isEmpty() ? naam
                                     : naam + QStringLiteral(" (") + noot + QLatin1Char(')'));
    laOpname->setToolTip(!storingMelding.isEmpty() ? storingMelding
                         : !lengte.isEmpty()       ? lengte
                                                   : QFileInfo(opnamePad).absoluteFilePath());
}

void TVoorbeeld::toonKnop() {
    const bool spelend = speelt();
    btAfspelen->setIcon(
        style()->standardIcon(spelend ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    btAfspelen->setText(spelend ? QStringLiteral("Pause") : QStringLiteral("Play"));
    btAfspelen->setEnabled(!opnamePad.isEmpty());
}
