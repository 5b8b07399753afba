#pragma once

class GameManager;
class Stage;
struct InstanceSaveData;
struct Registries;

// Between a stage's record and what stands in its world.

// Brings every value of a loaded record into the range that its stage allows.
void Sanitize(InstanceSaveData& record, const Stage& stage, int guideStepCount);

// Fills the record from the current stage. What is in the air counts as having landed.
void RecordWorld(const GameManager& game, InstanceSaveData& record);

// Grades, payments, stock, piles and garbage. A list that is too long or too short applies as far as it goes.
void RestoreStations(const InstanceSaveData& record, const Registries& registries);
