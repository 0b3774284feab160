#pragma once

#include <string>
#include <vector>

class ObjectBrush;

// One recorded brush step: which brush ("relief" or "build"), "draw" or "erase", the half cell and
// the object token drawn or removed.
struct HistoryStep {
  std::string owner;
  std::string action;
  int x = 0;
  int y = 0;
  std::string token;
};

// The undo history of the relief and object brushes. It has no size limit and nothing clears it,
// so a load or a new map can be undone object by object into whatever level is open then.
class History {
 public:
  std::vector<HistoryStep> Stack;
  int currIndex = 0;  // the last step in force; -1 when every step is undone
  ObjectBrush* build = nullptr;
  ObjectBrush* relief = nullptr;

  void DoStep(const std::string& whois, const std::string& action, int xx, int yy,
              const std::string& objName);
  void undo();
  void redo();

 private:
  ObjectBrush* Owner(const HistoryStep& step) const;
  // Puts a step's token back, or erases its cell; a cell outside the brush's grid is skipped.
  void Restore(const HistoryStep& step);
  void Remove(const HistoryStep& step);
};
