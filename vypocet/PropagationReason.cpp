#include "vypocet/PropagationReason.h"

#include <QCoreApplication>

QString PropagationReason(TPropagationError error) {
  switch (error) {
    case TPropagationError::None:
      return {};
    case TPropagationError::MeanMotionNotPositive:
      return QCoreApplication::translate("PropagationReason", "střední pohyb není kladný");
    case TPropagationError::EccentricityOutOfRange:
      return QCoreApplication::translate("PropagationReason", "excentricita mimo rozsah 0 až 1");
    case TPropagationError::SetUpNotFinite:
      return QCoreApplication::translate("PropagationReason",
                                         "z elementů nelze sestavit model dráhy");
    case TPropagationError::PerigeeInsideEarth:
      return QCoreApplication::translate("PropagationReason", "perigeum leží pod povrchem Země");
    case TPropagationError::TimeNotFinite:
      return QCoreApplication::translate("PropagationReason", "neplatný čas výpočtu");
    case TPropagationError::BeyondResonanceReach:
      return QCoreApplication::translate("PropagationReason",
                                         "čas příliš vzdálený od epochy pro výpočet rezonance");
    case TPropagationError::Decayed:
      return QCoreApplication::translate("PropagationReason", "družice zanikla");
    case TPropagationError::EccentricityReachedOne:
      return QCoreApplication::translate("PropagationReason", "excentricita dosáhla 1");
    case TPropagationError::SemiLatusRectumNotPositive:
      return QCoreApplication::translate("PropagationReason", "parametr dráhy není kladný");
    case TPropagationError::TooFarFromEpoch:
      return QCoreApplication::translate("PropagationReason",
                                         "čas příliš vzdálený od epochy elementů");
    case TPropagationError::StateNotFinite:
      return QCoreApplication::translate("PropagationReason",
                                         "poloha nebo rychlost nevyšla jako konečné číslo");
  }
  return {};
}
