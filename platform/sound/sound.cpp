#include "platform/sound/sound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sound/wav.h"

namespace {

std::vector<PlayedSound> sound_log;
std::string last_error;
bool silent_for_tests = false;

// The audio device is driven from a thread of its own, so a sound keeps playing while the game
// busy-waits without serving its window events.
class SoundPlayer {
 public:
  SoundPlayer() {
    thread_.start();
    context_ = new QObject;
    context_->moveToThread(&thread_);
  }

  ~SoundPlayer() {
    Run([this] { StopOnThread(); });
    QMetaObject::invokeMethod(context_, [this] { delete context_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }

  // Starts the sound on the player's thread, cutting the one playing; the future is ready when it
  // has ended (or could not start).
  std::shared_future<void> Start(std::shared_ptr<const WavSound> sound) {
    auto finished = std::make_shared<std::promise<void>>();
    std::shared_future<void> result = finished->get_future().share();
    Run([this, sound, finished] { StartOnThread(sound, finished); });
    return result;
  }

  void Stop() {
    Run([this] { StopOnThread(); });
  }

 private:
  template <typename Work>
  void Run(Work work) {
    QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
  }

  void StartOnThread(std::shared_ptr<const WavSound> sound,
                     std::shared_ptr<std::promise<void>> finished) {
    StopOnThread();
    QAudioFormat format;
    format.setSampleRate(sound->sample_rate);
    format.setChannelCount(sound->channels);
    QByteArray bytes(reinterpret_cast<const char*>(sound->data.data()),
                     static_cast<qsizetype>(sound->data.size()));
    switch (sound->bits_per_sample) {
      case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
      case 16: format.setSampleFormat(QAudioFormat::Int16); break;
      case 32: format.setSampleFormat(QAudioFormat::Int32); break;
      default: {
        // 24-bit samples: keep their top two bytes.
        QByteArray wide;
        for (qsizetype i = 0; i + 2 < bytes.size(); i += 3) wide.append(bytes.mid(i + 1, 2));
        bytes = wide;
        format.setSampleFormat(QAudioFormat::Int16);
      }
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
      finished->set_value();
      return;
    }
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(bytes);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    finished_ = finished;
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, context_, [this](QAudio::State state) {
      if (state == QAudio::IdleState || state == QAudio::StoppedState) StopOnThread();
    });
    sink_->start(buffer_.get());
  }

  void StopOnThread() {
    if (sink_) {
      QAudioSink* sink = sink_.release();
      sink->disconnect(context_);
      sink->stop();
      sink->deleteLater();
    }
    buffer_.reset();
    if (finished_) {
      finished_->set_value();
      finished_.reset();
    }
  }

  QThread thread_;
  QObject* context_ = nullptr;
  // Used only on the player's thread.
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
  std::shared_ptr<std::promise<void>> finished_;
};

std::unique_ptr<SoundPlayer> player;

void ShutDownPlayer() { player.reset(); }

// The player exists only beside a running toolkit and ends with it.
SoundPlayer* Player() {
  if (!player && QCoreApplication::instance() != nullptr) {
    player = std::make_unique<SoundPlayer>();
    qAddPostRoutine(ShutDownPlayer);
  }
  return player.get();
}

}  // namespace

bool PlaySound(const std::string& path, bool synchronous) {
  auto sound = std::make_shared<WavSound>();
  if (!ReadWav(path, *sound, last_error)) return false;
  sound_log.push_back({path, synchronous});
  if (silent_for_tests) return true;

  const auto length = std::chrono::milliseconds(sound->DurationMilliseconds());
  SoundPlayer* sound_player = Player();
  if (sound_player == nullptr) {
    if (synchronous) std::this_thread::sleep_for(length);
    return true;
  }
  const auto started = std::chrono::steady_clock::now();
  std::shared_future<void> finished = sound_player->Start(sound);
  if (synchronous) {
    // A device that stalls never holds the game longer than the sound's length and a margin;
    // without a device the sound's length passes in silence.
    finished.wait_for(length + std::chrono::seconds(2));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    if (elapsed < length) std::this_thread::sleep_for(length - elapsed);
  }
  return true;
}

void StopSound() {
  if (player) player->Stop();
}

const std::string& LastSoundError() { return last_error; }

const std::vector<PlayedSound>& SoundLog() { return sound_log; }

void ClearSoundLog() {
  // Swapped with fresh ones, so that their storage goes too.
  std::vector<PlayedSound>().swap(sound_log);
  std::string().swap(last_error);
}

void SetSoundSilentForTests(bool silent) {
  silent_for_tests = silent;
  if (silent) StopSound();
}
