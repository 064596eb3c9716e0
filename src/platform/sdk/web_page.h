#pragma once
// Opening a web page in the device's browser.
#include <string>
#include <vector>

namespace br::sdk {

class WebPage {
 public:
  virtual ~WebPage() = default;
  /// Opens the address in the browser; the game goes on.
  virtual void open(const std::string& url) = 0;
};

/// The stand-in keeps every address and logs it; with `really_open` it also hands the address
/// to the system browser (through SDL, no shell).
class StandInWebPage : public WebPage {
 public:
  explicit StandInWebPage(bool really_open = false) : really_open_(really_open) {}
  void open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  bool really_open_;
  std::vector<std::string> opened_;
};

}  // namespace br::sdk
