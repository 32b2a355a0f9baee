#pragma once
// The war turn's own passes over the ground units: headquarters, riders, cities, local attacks,
// weakened units, contact, seizing hexes, artillery air defence, targets, leaders, empty transports and
// the final fire.

#include <cstdint>

// Moves the headquarters groups of the side toward their objectives.
void AiHeadquartersGroups();
// Deals with the vehicles that carry riders.
void AiRiderVehicles();
// Holds the own cities (strategy 7).
void AiHoldTheCities();
// Attacks objectives near the units; price_limit is the cost of the infantry row.
void AiLocalAttacks(int32_t price_limit);
// Pulls weakened units back.
void AiWeakenedUnits();
// Brings free units into contact with the enemy.
void AiEngageTheEnemy();
// Seizes enemy hexes within reach.
void AiSeizeEnemyHexes();
// Keeps the air defence of each artillery unit beside it.
void AiArtilleryAirDefence();
// Gives each unit still free its orders by its class.
void AiFindTargets();
// Moves the leaders.
void AiLeaders();
// Moves the empty ground transports.
void AiEmptyTransports();
// Lets every unit that can still fire do so.
void AiFinalFirePass();
