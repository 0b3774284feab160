#include "collections/achiv.h"

#include "core/global_vars.h"

void Achiv::Collect(AA alias, int count) { CollectByID(static_cast<int>(alias), count); }

void Achiv::CollectByID(int index, int count) {
  if (GlobalVars::FightMode == FightMode::Survival || index < 0 || index >= kCount) return;
  collected[static_cast<size_t>(index)] += count;
}

void Achiv::CollectCancel(AA alias) { collected[static_cast<size_t>(alias)] = 0; }
