// The settings of a conversion job: what makes results out of date.
#include "workflow/TJobInstellingen.h"

#include "workflow/uInstellingVelden.h"

bool TJobInstellingen::zelfdeConversie(const TJobInstellingen& a, const TJobInstellingen& b) {
    for (const TInstellingVeld& veld : instellingVelden()) {
        if (veld.moment == TInstellingMoment::Converteren && veld.waarde(a) != veld.waarde(b))
            return false;
    }
    return true;
}
