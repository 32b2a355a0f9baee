#pragma once
// The computer opponent's step word, which the fire and the map's hover read-out read as well.

#include <cstdint>

// `AiPhaseCode`: the step the computer opponent is in (0 none, 2 attacks, 8 the air attack phase ...);
// 200 while an ordered or contact fire runs, so that the hover read-out does not fire meanwhile.
extern int16_t ai_phase;
// The code of a fire in progress.
inline constexpr int16_t kFireInProgressPhase = 200;

// The unit the computer's attacks aim at. The target finders leave it as it is, so a caller reads what
// an earlier step left in it; it is 0 when the program starts.
extern int16_t target_unit;
