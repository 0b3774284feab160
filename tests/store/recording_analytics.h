#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/analytics.h"

// Keeps the events sent, for comparing names and parameters exactly.
class RecordingAnalytics : public engine::Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<engine::AnalyticsParam> params;
    // "Name=value" joined by ";", in order.
    std::string Line() const;
  };

  void CheckDependencies(std::function<void(Status)> done) override { done(Status::Available); }
  void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParam>& params) override {
    events->push_back({std::string(name), params});
  }

  // Installs a recorder and returns the list it fills.
  static std::shared_ptr<std::vector<Event>> Install();

 private:
  std::shared_ptr<std::vector<Event>> events = std::make_shared<std::vector<Event>>();
};
