#pragma once
// Raised when a template cannot be made: the message names the template and the node path.
#include <stdexcept>
#include <string>

namespace eng {

class TemplateError : public std::runtime_error {
 public:
  TemplateError(const std::string& templateName, const std::string& nodePath, const std::string& what)
      : std::runtime_error("template \"" + templateName + "\"" + (nodePath.empty() ? "" : ", node \"" + nodePath + "\"") +
                           ": " + what),
        templateName_(templateName),
        nodePath_(nodePath) {}

  const std::string& TemplateName() const { return templateName_; }
  const std::string& NodePath() const { return nodePath_; }

 private:
  std::string templateName_;
  std::string nodePath_;
};

}  // namespace eng
