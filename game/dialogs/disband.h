#pragma once
// Disbanding a unit from the confirmation window: the question with the points that come back, the
// refund that the option Disband_Option sets, the veteran pool that keeps the unit's experience, and
// the removal itself. The window asks; these rules are apart so that they can be used and tested alone.

#include <cstdint>
#include <string>

// The refund for disbanding unit u: its strength times a tenth of its own equipment cost (word 22),
// made whole with halves to even, divided by Disband_Option (a whole half for 2). Computed wide, so a
// costly unit gives its full value; 0 for a Disband_Option below 1 or a unit that is not in the table.
int32_t ComputeDisbandRefund(int16_t u);
// Writes into unit u whether an aircraft stands next to one of its side's airfields and whether a ship
// lies in a friendly port (supply 1, else -1); other units keep the supply state of the supply phase.
void CheckDisbandedUnitSupply(int16_t u);
// The end of the disband question for unit u: why nothing comes back for a unit out of supply, or the
// points regained and the turn they arrive; `refund` := what OK will pay.
std::string DescribeDisbandRefund(int16_t u, int32_t& refund);
// The whole disband question for unit u (the supply check is written into the unit first).
std::string DisbandQuestion(int16_t u, int32_t& refund);
// In a production scenario, adds an unisolated unit u's strength and experience to its nation's
// veteran pool (the pool's experience becomes the mean weighted by factors).
void PoolDisbandedExperience(int16_t u);
// Disbands unit u: its side's transport counts, the refund paid now (Disband_Option 1) or two
// production phases later (2), its experience pooled, the unit out of its hex and its strength 0.
void DisbandUnit(int16_t u, int32_t refund);
