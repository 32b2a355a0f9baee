#pragma once
// The organization of a nation's units into groups: a group is a leader (a headquarters or leader,
// class 20, or an artillery unit, class 4) and every unit whose commander (`cmdr`) names it. These are
// the lists the organization window shows and the changes its commands make, callable without it.

#include <cstdint>
#include <string>
#include <vector>

// The unattached units of nation n: strength at least 1, no commander, full strength at least 2 (so no
// leader or depot), by class from 0 to last_class_index and within a class by unit number.
std::vector<int16_t> UnattachedUnits(int16_t n);
// The group leaders of nation n (strength above 0, class 20 or 4), by unit number.
std::vector<int16_t> GroupLeaders(int16_t n);
// The members of leader's group: units of nation n with strength above 0, other than the leader, whose
// commander is the leader, by class and within a class by unit number.
std::vector<int16_t> GroupMembers(int16_t leader, int16_t n);

// Writes `name` (padded or cut to 20 characters) as the name of the leader and of every unit it commands.
void RenameGroup(int16_t leader, const std::string& name);
// Unit u leaves its group: its commander becomes 0 and it takes its equipment's name.
void DetachFromGroup(int16_t u);
// Unit u becomes its own commander: a leader or artillery unit heads a new group.
void CreateNewGroup(int16_t u);
// Unit u joins leader's group; it takes the leader's name when the group has been named (the leader's
// name is no longer its equipment's).
void AttachToGroup(int16_t u, int16_t leader);
// The leader whose group "Set Exp" changes for selected unit u: u itself when it is a leader or an
// artillery unit, else u's commander (0 for an unattached unit).
int16_t ExperienceGroupLeader(int16_t u);
// Sets the experience of every unit of u's side whose commander is ExperienceGroupLeader(u).
void SetGroupExperience(int16_t u, int16_t experience);
// Reads a typed experience: true, with the value, for a whole number from -32768 to 32767 (blanks
// around it allowed); false for anything else.
bool ParseExperience(const std::string& text, int16_t& value);
