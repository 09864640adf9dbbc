/*
 * Gives the mediation code two log channels, one named Mediation, one default.
 */
#pragma once

#include "sdk/core/ChannelLog.h"
#include "sdk/mediation/Mediation.h"

namespace Kivra::Mediation {

inline constexpr ChannelLog MediationLog{"Mediation"};
inline constexpr ChannelLog DefaultLog{"default"};

}  // namespace Kivra::Mediation
