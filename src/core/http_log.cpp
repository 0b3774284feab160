/*
 * Joins an action and its parameters into one debug line, such as "action buy: 3, 10".
 */
#include "core/server_requests.h"
#include "platform/base/log.h"

void HTTPLog::Log(std::string_view actionType, const std::vector<std::string>& parameters) {
  std::string line = "action " + std::string(actionType) + ":";
  for (size_t i = 0; i < parameters.size(); ++i) line += (i ? ", " : " ") + parameters[i];
  engine::log::Debug("{}", line);
}
