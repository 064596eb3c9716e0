#pragma once
// Whether the device is online.

namespace br::sdk {

class Network {
 public:
  virtual ~Network() = default;
  /// True while a network connection exists.
  virtual bool connected() = 0;
};

/// The stand-in: online unless told otherwise.
class StandInNetwork : public Network {
 public:
  bool connected() override { return connected_; }
  void set_connected(bool online) { connected_ = online; }

 private:
  bool connected_ = true;
};

}  // namespace br::sdk
