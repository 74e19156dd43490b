/*
 * Sends the game's host calls either to the Java class over JNI or to the fallback services. Each
 * call first asks fallbackServices(): a non-null answer takes the call, null passes it to the JNI
 * side. The set-up functions change the same single bridge state, so the route can differ from one
 * call to the next.
 */
#include "game/host/HostHelper.h"

#include <optional>
#include <utility>

#include "engine/platform/Log.h"
#include "game/host/HostClassPath.h"
#include "game/host/HostServices.h"
#include "game/host/JniHost.h"

namespace {

using hostbridge::HostMethod;

// The bridge's whole state, hidden from the game behind HostHelper's static calls.
struct HostBridge {
  hostbridge::JniHost jni;
  // Empty until setHostClassPath() accepts a name; while empty, the environment variable or the
  // default decides.
  std::optional<std::string> explicitClassPath;
  HostServices* fallback = nullptr;
};

HostBridge& bridge() {
  static HostBridge instance;
  return instance;
}

// The fallback applies only when the JNI route is not there at all, so a Java host that lacks a
// method is not silently replaced by the desktop's services.
HostServices* fallbackServices() {
  HostBridge& state = bridge();
  // Null means either that the host class was found or that no fallback is set; callers go on to
  // JNI in both cases.
  return state.jni.hasHostClass() ? nullptr : state.fallback;
}

}  // namespace

void HostHelper::requestReview() {
  if (HostServices* services = fallbackServices()) {
    services->requestReview();
    return;
  }
  bridge().jni.callVoid(HostMethod::requestReview);
}

void HostHelper::logEvent(const char* name) {
  // Checked before routing, because the fallback takes a std::string_view, which must not be built
  // from a null pointer.
  if (name == nullptr) return;
  if (HostServices* services = fallbackServices()) {
    services->logEvent(name);
    return;
  }
  bridge().jni.callWithString(HostMethod::logEvent, name);
}

void HostHelper::OpenShare(const char* file) {
  if (file == nullptr) return;
  if (HostServices* services = fallbackServices()) {
    services->shareTo(file);
    return;
  }
  bridge().jni.callWithString(HostMethod::ShareTo, file);
}

bool HostHelper::disableRender() {
  if (HostServices* services = fallbackServices()) return services->disableRender();
  return bridge().jni.callBoolean(HostMethod::disableRender);
}

bool HostHelper::attachJavaVM(JavaVM* vm) {
  HostBridge& state = bridge();
  if (vm == nullptr) {
    // A null VM acts as a detach, so an earlier attachment does not outlive the failed call.
    state.jni.release();
    return false;
  }
  // The path is worked out at this moment, so a later change of setting leaves the present
  // attachment as it is.
  return state.jni.attach(vm, hostbridge::effectiveClassPath(state.explicitClassPath));
}

void HostHelper::detachJavaVM() {
  bridge().jni.release();
}

bool HostHelper::setHostClassPath(std::string_view classPath) {
  auto normalized = hostbridge::normalizeClassPath(classPath);
  if (!normalized) {
    engine::log("host: \"" + std::string(classPath) + "\" is not a Java class name; kept " +
                hostClassPath());
    return false;
  }
  bridge().explicitClassPath = std::move(*normalized);
  return true;
}

void HostHelper::clearHostClassPath() {
  bridge().explicitClassPath.reset();
}

std::string HostHelper::hostClassPath() {
  // Computed afresh on each call, so after a change of setting it can differ from the class
  // attached now.
  return hostbridge::effectiveClassPath(bridge().explicitClassPath);
}

void HostHelper::setFallbackServices(HostServices* services) {
  bridge().fallback = services;
}
