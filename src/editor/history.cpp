/*
 * Walks a cursor along a linear list of brush steps: undo reverses the step at the cursor and then
 * moves back, while redo moves forward first and applies the step it reaches. One pair of helpers
 * serves both, since undoing an erase and redoing a draw both put a token back.
 */
#include "editor/history.h"

#include "editor/object_brush.h"

void History::DoStep(const std::string& whois, const std::string& action, int xx, int yy,
                     const std::string& objName) {
  // With three steps and currIndex 0, steps 1 and 2 are dropped here and the new one becomes index
  // 1.
  if (currIndex < static_cast<int>(Stack.size()) - 1)
    Stack.erase(Stack.begin() + (currIndex + 1), Stack.end());
  Stack.push_back({whois, action, xx, yy, objName});
  currIndex = static_cast<int>(Stack.size()) - 1;
}

ObjectBrush* History::Owner(const HistoryStep& step) const { return step.owner == "relief" ? relief : build; }

void History::Restore(const HistoryStep& step) {
  ObjectBrush* brush = Owner(step);
  if (!brush || !brush->aMapStr.Contains(step.x, step.y)) return;
  brush->aMapStr(step.x, step.y) = step.token;
  brush->reconstructObject(step.x, step.y);
}

void History::Remove(const HistoryStep& step) {
  if (ObjectBrush* brush = Owner(step)) brush->Erase(step.x, step.y, false);
}

void History::undo() {
  if (currIndex < 0 || Stack.empty()) return;
  const HistoryStep& step = Stack[static_cast<size_t>(currIndex)];
  if (step.action == "erase")
    Restore(step);
  else
    Remove(step);
  --currIndex;
}

void History::redo() {
  if (currIndex >= static_cast<int>(Stack.size()) - 1) return;
  ++currIndex;
  const HistoryStep& step = Stack[static_cast<size_t>(currIndex)];
  if (step.action == "erase")
    Remove(step);
  else
    Restore(step);
}
