// The fixed pieces of the karaoke page.
#include "karaoke/defKaraoke.h"

QString kleurH1;
QString kleurH2;
QString mediaSoort;
const QString standaardCdnHost = QStringLiteral("ajax.googleapis.com");
