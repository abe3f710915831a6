#include "vypocet/PropagationReason.h"

QString PropagationReason(TPropagationError error) {
  switch (error) {
    case TPropagationError::None:
      return {};
    case TPropagationError::MeanMotionNotPositive:
      return QStringLiteral("střední pohyb není kladný");
    case TPropagationError::EccentricityOutOfRange:
      return QStringLiteral("excentricita mimo rozsah 0 až 1");
    case TPropagationError::SetUpNotFinite:
      return QStringLiteral("z elementů nelze sestavit model dráhy");
    case TPropagationError::PerigeeInsideEarth:
      return QStringLiteral("perigeum leží pod povrchem Země");
    case TPropagationError::TimeNotFinite:
      return QStringLiteral("neplatný čas výpočtu");
    case TPropagationError::BeyondResonanceReach:
      return QStringLiteral("čas příliš vzdálený od epochy pro výpočet rezonance");
    case TPropagationError::Decayed:
      return QStringLiteral("družice zanikla");
    case TPropagationError::EccentricityReachedOne:
      return QStringLiteral("excentricita dosáhla 1");
    case TPropagationError::SemiLatusRectumNotPositive:
      return QStringLiteral("parametr dráhy není kladný");
    case TPropagationError::TooFarFromEpoch:
      return QStringLiteral("čas příliš vzdálený od epochy elementů");
    case TPropagationError::StateNotFinite:
      return QStringLiteral("poloha nebo rychlost nevyšla jako konečné číslo");
  }
  return {};
}
