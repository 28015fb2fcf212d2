// quill-genjob: writes a generated job (CTM file and transcript) or a large SRT file, for
// timing the command line and for side-by-side runs with other programs.
#include "bench/TJobGenerator.h"
#include "model/EQuillometer.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

int gebruik() {
    std::fputs("usage: quill-genjob job WORDS PREFIX [--seed N]   writes PREFIX.ctm and "
               "PREFIX.txt\n"
               "       quill-genjob srt CUES FILE.srt [--seed N]\n",
               stderr);
    // Status 2 marks a wrong command line, apart from the 1 that main returns when generating or
    // writing fails.
    return 2;
}

// Overwrites waarde even when it refuses the text: "abc" leaves 0 and "-5" leaves -5, so callers
// may use it after a true result alone. Zero is accepted.
bool leesGetal(const QString& tekst, qint64& waarde) {
    bool ok = false;
    waarde = tekst.toLongLong(&ok);
    return ok && waarde >= 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    quint32 zaad = TJobGenerator::standaardZaad;
    // The option is taken out before the other arguments are counted, so it may stand anywhere, as
    // in "--seed 7 job 1000 PREFIX".
    const qsizetype zaadPlek = args.indexOf(QStringLiteral("--seed"));
    if (zaadPlek >= 0) {
        qint64 waarde = 0;
        if (zaadPlek + 1 >= args.size() || !leesGetal(args.at(zaadPlek + 1), waarde))
            return gebruik();
        zaad = static_cast<quint32>(waarde);
        // Removes the option with its value. A second --seed would stay in the list and fail the
        // count below.
        args.remove(zaadPlek, 2);
    }
    qint64 aantal = 0;
    // The size is tested first, which makes the at() calls here and below valid.
    if (args.size() != 3 || !leesGetal(args.at(1), aantal))
        return gebruik();
    try {
        TJobGenerator generator(zaad);
        if (args.at(0) == QStringLiteral("job")) {
            const TGegenereerdeJob job = generator.maakJob(aantal);
            schrijfJob(job, args.at(2));
            std::printf("%lld words, %lld CTM rows, %lld sentences, %lld turns\n",
                        static_cast<long long>(job.aantalWoorden),
                        static_cast<long long>(job.aantalRijen),
                        static_cast<long long>(job.aantalZinnen),
                        static_cast<long long>(job.aantalBeurten));
            return 0;
        }
        if (args.at(0) == QStringLiteral("srt")) {
            schrijfBytes(args.at(2), generator.maakSRT(aantal));
            std::printf("%lld cues\n", static_cast<long long>(aantal));
            return 0;
        }
    } catch (const EQuillometer& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Reached when the first argument is neither "job" nor "srt"; nothing has been written by
    // then.
    return gebruik();
}
