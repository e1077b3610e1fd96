/*
 * Plays movies by handing a file or a caller's memory block to a host::MovieDecoder and copying
 * the frames it offers into a texture the caller can draw. The device creates and owns the
 * streams; a caller opens one and calls Play, and from then on the device's Update pumps the
 * decoder, follows its status and converts its frames. A stream's `state` holds what was last
 * asked for or seen, while GetStatus also asks the decoder, so the two can differ between updates.
 * Releasing a stream only marks it, and the next Update or Shutdown deletes it.
 */
#include "orv/MovieDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/moviedecoder.h"
#include "host/pathresolve.h"
#include "orv/SoundDevice.h"
#include "render/Renderer.h"
#include "render/quads.h"
#include "vy/vy_direct3d_resource.h"
#include "vy/vy_direct3d_texture.h"

namespace {

// The header read: at most this many bytes from the start of a movie file.
constexpr size_t kHeaderBytes = 20480;

constexpr MovieCreateOptions kDefaultOptions{0, 24000000, 1024, 768, 3};

// The largest frame side a frame texture takes.
constexpr int32_t kMaxFrameSide = 8192;

int32_t FileTypeForMode(int32_t mode) {
    switch (mode) {
    case kMovieModeType1:
        return 1;
    case kMovieModeType2:
        return 2;
    case kMovieModeType3:
        return 3;
    case kMovieModeType5:
        return 5;
    default:
        return 0;
    }
}

// Frames divided by the rate, in milliseconds, with the rate in thousandths of a frame per second:
// 900 frames at 30000 give 900 x 1000000 / 30000 = 30000 ms. A header that cannot be read gives
// -1, which does not stop the movie from opening; GetTime then has no upper bound.
float DurationFromHeader(const uint8_t* data, size_t size) {
    host::MovieHeaderInfo info;
    if (!host::ProbeMovieHeader(data, size, &info) || info.frameCount <= 0 || info.frameRateMilli <= 0)
        return -1.0f;
    return static_cast<float>(static_cast<double>(info.frameCount) * 1000000.0 /
                              static_cast<double>(info.frameRateMilli));
}

} // namespace

bool MovieFrameBuffer::Create(int32_t width, int32_t height) {
    // A refused size leaves the earlier size and pixels as they were.
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return true;
}

// The pointer goes straight into pixels_, so it stays good until the next Create or the buffer's
// end, and Unlock has nothing to do.
bool MovieFrameBuffer::Lock(uint8_t** bits, int32_t* pitch) {
    if (!IsCreated()) return false;
    *bits = pixels_.data();
    *pitch = width_ * 4;
    return true;
}

MovieDeviceTexture::MovieDeviceTexture() = default;

MovieDeviceTexture::~MovieDeviceTexture() {
    // A texture still bound to the renderer must not be drawn after it is gone.
    if (texture_ != nullptr) {
        // Queued quads and the renderer's current texture both refer to the texture by plain
        // pointer. Both are cleared here because texture_ itself is freed only after this body has
        // run.
        UnbindQueuedQuadTexture(texture_.get());
        if (Renderer* r = GetRenderer(); r != nullptr && r->currentTexture == texture_.get())
            r->SetTexture(nullptr);
    }
}

bool MovieDeviceTexture::Create(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) return false;
    // Built in a local first, so that a failed creation keeps the earlier texture and size.
    auto texture = std::make_unique<RenderTexture>();
    if (!texture->CreateEmpty(TextureKind::kTexture2D, static_cast<uint32_t>(width),
                              static_cast<uint32_t>(height), 1, RenderFormat::kA8R8G8B8, 1,
                              ResourcePool::kManaged, 0))
        return false;
    texture_ = std::move(texture);
    width_ = width;
    height_ = height;
    return true;
}

bool MovieDeviceTexture::IsCreated() const {
    return texture_ != nullptr && texture_->IsValid();
}

bool MovieDeviceTexture::Lock(uint8_t** bits, int32_t* pitch) {
    if (!IsCreated()) return false;
    TextureLock lock;
    // A lock can succeed and still be unusable: a 640-pixel row needs a pitch of at least 2560
    // bytes. It is then undone here, because a caller that gets false does not call Unlock.
    if (!texture_->Lock(0, &lock, nullptr, LockMode::kNone) || lock.bits == nullptr ||
        lock.pitch < width_ * 4) {
        if (texture_->IsLocked()) texture_->Unlock();
        return false;
    }
    *bits = static_cast<uint8_t*>(lock.bits);
    *pitch = lock.pitch;
    return true;
}

void MovieDeviceTexture::Unlock() {
    if (texture_ != nullptr && texture_->IsLocked()) texture_->Unlock();
}

RenderTexture* MovieDeviceTexture::DeviceTexture() {
    return IsCreated() ? texture_.get() : nullptr;
}

std::unique_ptr<MovieFrameTexture> CreateMovieFrameTexture() {
    if (GetCurrentRenderDevice() != nullptr) return std::make_unique<MovieDeviceTexture>();
    return std::make_unique<MovieFrameBuffer>();
}

MovieStream::MovieStream() = default;
MovieStream::~MovieStream() = default;

void MovieStream::Reset() {
    frameTexture.reset();
    kitHandle.reset();
    createRecord = MovieKitCreateRecord{};
    volume = 1.0f;
    duration = -1.0f;
    volumeDb = 0;
    state = kMovieClosed;
    path.clear();
    memData = nullptr;
    memSize = 0;
    framesConverted = 0;
}

void MovieStream::Destroy() {
    Close();
}

// Null options and mode 0 both give file type 1. The limits are copied from the record, so
// createRecord shows what the decoder was made with.
bool MovieStream::CreateHandle(const MovieCreateOptions* options) {
    const MovieCreateOptions& o = options != nullptr ? *options : kDefaultOptions;
    createRecord.fileType = options != nullptr ? FileTypeForMode(o.mode) : 1;
    createRecord.maxBitRate = o.maxBitRate;
    createRecord.maxWidth = o.maxWidth;
    createRecord.maxHeight = o.maxHeight;
    createRecord.framePool = o.framePool;
    createRecord.one = 1;
    host::MovieLimits limits;
    limits.maxBitRate = createRecord.maxBitRate;
    limits.maxWidth = createRecord.maxWidth;
    limits.maxHeight = createRecord.maxHeight;
    limits.framePool = createRecord.framePool;
    kitHandle = std::make_unique<host::MovieDecoder>(limits);
    return true;
}

bool MovieStream::OpenFile(const std::string& filePath, const MovieCreateOptions* options) {
    // Closing first lets one stream be opened again and again. When the file then fails to open,
    // the stream stays closed with no handle, and Play refuses it.
    Close();
    path = filePath;
    std::FILE* f = host::OpenResolved(path, "rb");
    if (f == nullptr) return false;
    std::vector<uint8_t> header(kHeaderBytes);
    const size_t got = std::fread(header.data(), 1, header.size(), f);
    std::fclose(f);
    // Only the bytes really read are probed, so a file shorter than the header block is fine.
    duration = DurationFromHeader(header.data(), got);
    if (!CreateHandle(options)) return false;
    // Each opening goes back to full volume, so SetVolume has to come after it to have an effect.
    volumeDb = 0;
    volume = 1.0f;
    state = kMovieOpened;
    return true;
}

bool MovieStream::OpenMemory(const uint8_t* data, int32_t size, const MovieCreateOptions* options) {
    Close();
    if (data == nullptr || size <= 0) return false;
    memData = data;
    memSize = size;
    duration = DurationFromHeader(data, std::min(static_cast<size_t>(size), kHeaderBytes));
    if (!CreateHandle(options)) return false;
    volumeDb = 0;
    volume = 1.0f;
    state = kMovieOpened;
    return true;
}

// The volume and the old duration stay in their fields; GetDuration hides the latter while the
// state is closed, and the next successful opening overwrites both.
void MovieStream::Close() {
    path.clear();
    memData = nullptr;
    memSize = 0;
    frameTexture.reset();
    kitHandle.reset();
    createRecord = MovieKitCreateRecord{};
    framesConverted = 0;
    state = kMovieClosed;
}

bool MovieStream::Start() {
    // Uses kitHandle unchecked: Play and Update test it before they call this. Memory data takes
    // precedence over the path.
    if (memData != nullptr) return kitHandle->StartMemory(memData, static_cast<size_t>(memSize));
    std::string hostPath;
    // An unresolved path is passed on as an empty string, so the failure shows up in the decoder
    // instead of ending here.
    if (!host::ResolvePath(path, hostPath)) hostPath.clear();
    return kitHandle->StartFile(hostPath);
}

bool MovieStream::Play(uint32_t flags) {
    // Only a closed stream is refused; a stopped, finished or failed one can be played again from
    // its path or data.
    if (kitHandle == nullptr || GetStatus() == kMovieClosed) return false;
    playFlags = flags;
    Start(); // a movie that does not start reports the kit's error through GetStatus
    kitHandle->SetOutVol(volumeDb);
    state = kMoviePlaying;
    return true;
}

void MovieStream::Pause() {
    // Asks GetStatus and not `state`, so a movie that has ended or failed since the last Update is
    // not turned into a paused one.
    if (GetStatus() != kMoviePlaying) return;
    kitHandle->SetPause(true);
    state = kMoviePaused;
}

void MovieStream::Resume() {
    if (GetStatus() != kMoviePaused) return;
    kitHandle->SetPause(false);
    state = kMoviePlaying;
}

void MovieStream::Stop() {
    if (kitHandle != nullptr) kitHandle->Stop();
    state = kMovieStopped;
}

int32_t MovieStream::GetStatus() const {
    if (kitHandle == nullptr) return kMovieClosed;
    if (state == kMoviePlaying) {
        const int kit = kitHandle->Status();
        // The decoder may have ended before Update has noticed. A movie played with kMoviePlayLoop
        // alone still counts as playing, since Update will restart it.
        if (kit == host::kMovieEnded) return playFlags == kMoviePlayLoop ? kMoviePlaying : kMovieFinished;
        if (kit == host::kMovieError) return kMovieError;
    }
    return state;
}

void MovieStream::Update() {
    if (kitHandle == nullptr) return;
    if (state == kMoviePlaying) {
        // The pump comes before the status check, so an end or error it brings about is handled in
        // the same call.
        kitHandle->Pump();
        const int kit = kitHandle->Status();
        if (kit == host::kMovieEnded) {
            if ((playFlags & kMoviePlayLoop) != 0) {
                Start();
                kitHandle->SetOutVol(volumeDb);
            } else {
                state = kMovieFinished;
            }
        } else if (kit == host::kMovieError) {
            state = kMovieError;
        }
    }
    int width = 0, height = 0;
    // Reached in every state, so a frame still waiting after a pause or the end is converted too.
    // Once a frame is held, each path below runs on to ReleaseFrame, even when there is no texture
    // to take it.
    if (!kitHandle->CurrentFrame(&width, &height)) return;
    if (frameTexture == nullptr || frameTexture->Width() != width || frameTexture->Height() != height) {
        // A change of size makes a new object instead of calling Create on the old one, so the old
        // texture's destructor unbinds it from the renderer. Pointers from GetFrameTexture end
        // here. After a failed Create the next frame tries again.
        frameTexture = CreateMovieFrameTexture();
        if (!frameTexture->Create(width, height)) frameTexture.reset();
    }
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    if (frameTexture != nullptr && frameTexture->Lock(&bits, &pitch)) {
        const bool converted = kitHandle->ConvertFrame(bits, pitch, frameTexture->Height());
        frameTexture->Unlock();
        if (converted) ++framesConverted;
    }
    kitHandle->ReleaseFrame();
}

float MovieStream::GetTime() const {
    if (kitHandle == nullptr) return 0.0f;
    const float t = static_cast<float>(kitHandle->TimeMs());
    return duration >= 0.0f ? std::min(t, duration) : t;
}

float MovieStream::GetDuration() const {
    return state != kMovieClosed ? duration : -1.0f;
}

void MovieStream::SetVolume(float x) {
    // Values outside 0..1 are clamped: 1.5 is stored as 1 and -0.2 as 0.
    volume = x >= 1.0f ? 1.0f : (x <= 0.0f ? 0.0f : x);
    volumeDb = VolumeToOutputLevel(x);
    if (kitHandle != nullptr) kitHandle->SetOutVol(volumeDb);
}

MovieFrameTexture* MovieStream::GetFrameTexture() const {
    // The stream keeps ownership, so ask again after each Update instead of storing the pointer.
    return framesConverted >= 2 ? frameTexture.get() : nullptr;
}

MovieDevice::~MovieDevice() {
    Shutdown();
}

void MovieDevice::Init(int32_t instanceHandle, int32_t windowHandle) {
    (void)instanceHandle;
    // Each call adds one sound user and one movie user, while Shutdown gives back one of each;
    // call it once per Shutdown.
    AddSoundOutputUser(windowHandle);
    AddMovieUser();
    initialised_ = true;
}

void MovieDevice::Shutdown() {
    // The streams go before the user counts drop, so no decoder outlives this device's use of the
    // sound output. A second call, such as the destructor's after an explicit Shutdown, finds an
    // empty list and a cleared flag and does nothing.
    for (auto& entry : streams_) {
        entry.first->Stop();
        entry.first->Destroy();
        delete entry.first;
    }
    streams_.clear();
    if (initialised_) {
        RemoveMovieUser();
        RemoveSoundOutputUser();
        initialised_ = false;
    }
}

void MovieDevice::Update() {
    if (!SoundKitIsSetUp()) return;
    RunSoundKitServers(&kitFrame_);
    // The survivors are collected in a new list and swapped in, which keeps creation order and
    // avoids erasing while iterating.
    std::vector<std::pair<MovieStream*, bool>> kept;
    kept.reserve(streams_.size());
    for (auto& entry : streams_) {
        MovieStream* s = entry.first;
        bool drop = entry.second;
        if (!drop) {
            s->Update();
            // Checked right after the stream's own update, so a movie that ends in this pass is
            // deleted in this pass, and its caller's pointer ends with it.
            drop = s->GetStatus() == kMovieFinished && (s->GetPlayFlags() & kMoviePlayDeleteWhenDone) != 0;
        }
        if (drop) {
            s->Destroy();
            delete s;
        } else {
            kept.push_back(entry);
        }
    }
    streams_.swap(kept);
}

void MovieDevice::PauseAll() {
    if (!SoundKitIsSetUp()) return;
    for (auto& entry : streams_)
        if (entry.first->GetStatus() == kMoviePlaying) entry.first->Pause();
}

void MovieDevice::ResumeAll() {
    if (!SoundKitIsSetUp()) return;
    // Nothing records who paused a stream, so one paused on its own through Pause is resumed as
    // well.
    for (auto& entry : streams_)
        if (entry.first->GetStatus() == kMoviePaused) entry.first->Resume();
}

MovieStream* MovieDevice::CreateStream() {
    if (!SoundKitIsSetUp()) return nullptr;
    // The device owns the stream: callers give it back through ReleaseStream and never delete it.
    auto* s = new MovieStream();
    s->Reset();
    streams_.emplace_back(s, false);
    return s;
}

bool MovieDevice::ReleaseStream(MovieStream* stream) {
    if (stream == nullptr) return false;
    for (auto& entry : streams_) {
        // Compares addresses only and does not touch the stream. The stream stays usable until the
        // next Update, and releasing it twice before then returns true both times.
        if (entry.first == stream) {
            entry.second = true;
            return true;
        }
    }
    return false;
}

MovieDevice* CreateMovieDevice(int32_t flag) {
    return flag == 0 ? new MovieDevice() : nullptr;
}

void DeleteMovieDevice(MovieDevice* device) {
    delete device;
}
