// The settings load on any bytes: every value it hands on lies in range,
// and the file is reported damaged and repaired exactly when its bytes are
// not an accepted file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "settings/settings_file.h"

namespace soribe {
namespace {

// Ranges of the nine values, in the order of the file's first copy.
constexpr int kMin[kSettingCount] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kMax[kSettingCount] = {5, 1, 1, 1, 3, 3, 9, 1, 1};

void Check(bool condition) {
  if (!condition) std::abort();
}

// Just the file and the message boxes, so that a run costs little and
// allocates nothing that outlives it.
class FilePlatform : public Platform {
 public:
  Surface& Window() override { return window_; }
  void DrawText(Surface&, int, int, const std::string&, const TextFont&, Rgb, Rgb) override {}
  void Ask(const std::string& text, MessageButtons, std::function<void(StandardButton)>) override {
    boxes.push_back(text);
  }
  StandardButton ShowMessage(const std::string& text, MessageButtons) override {
    boxes.push_back(text);
    return StandardButton::kOk;
  }
  StandardButton RunDialog(DialogModel&) override { return StandardButton::kCancel; }
  std::unique_ptr<Timer> CreateTimer(const std::string&, TimerKind,
                                     std::function<void()>) override {
    return nullptr;
  }
  void SetBusyCursor(bool) override {}
  void RunInBackground(std::function<void()> work, std::function<void()> done) override {
    work();
    done();
  }
  void Post(std::function<void()> task) override { task(); }
  int RandomNumber() override { return 0; }
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t maxBytes) override {
    Check(name == "Set.ini");
    return std::vector<std::uint8_t>(file.begin(), file.begin() + std::min(maxBytes, file.size()));
  }
  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
    Check(name == "Set.ini");
    file = bytes;
    return true;
  }
  FileError LastWriteError() const override { return FileError::kOther; }

  std::vector<std::uint8_t> file;
  std::vector<std::string> boxes;

 private:
  Surface window_;
};

// The file's first 18 bytes, with missing bytes at the values a load
// starts from.
std::vector<std::uint8_t> Padded(const std::vector<std::uint8_t>& file) {
  std::vector<std::uint8_t> padded = {4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < padded.size() && i < file.size(); ++i) padded[i] = file[i];
  return padded;
}

// Told apart from the decoder: an accepted file is the encoding of its
// first nine bytes, all in range.
bool Accepted(const std::vector<std::uint8_t>& padded) {
  SettingValues first{};
  for (int i = 0; i < kSettingCount; ++i) {
    first[i] = padded[i];
    if (first[i] < kMin[i] || first[i] > kMax[i]) return false;
  }
  return EncodeSettings(first) == padded;
}

}  // namespace
}  // namespace soribe

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace soribe;
  const std::vector<std::uint8_t> file(data, data + size);
  FilePlatform platform;
  platform.file = file;
  const SettingValues values = LoadSettingsFile(platform);

  for (int i = 0; i < kSettingCount; ++i) Check(values[i] >= kMin[i] && values[i] <= kMax[i]);
  if (Accepted(Padded(file))) {
    Check(platform.boxes.empty());
    Check(EncodeSettings(values) == Padded(file));
    Check(platform.file == file);
  } else {
    Check(platform.boxes ==
          std::vector<std::string>{"設定ファイルが壊れています。復旧しておきます。"});
    Check(values == kDefaultSettings);
    Check(platform.file == EncodeSettings(kDefaultSettings));
  }
  return 0;
}
