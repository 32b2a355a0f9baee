#pragma once
// The computer opponent's step word, which the fire and the map's hover read-out read as well.

#include <cstdint>

// `AiPhaseCode`: the step the computer opponent is in (0 none, 2 attacks, 8 the air attack phase ...);
// 200 while an ordered or contact fire runs, so that the hover read-out does not fire meanwhile.
extern int16_t ai_phase;
// The code of a fire in progress.
inline constexpr int16_t kFireInProgressPhase = 200;
