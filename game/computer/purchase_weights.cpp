/*
 * Holds the single definition of the table its header declares extern.
 */
#include "game/computer/purchase_weights.h"

VbTable<int16_t> purchase_weights;
