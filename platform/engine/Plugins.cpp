#include "platform/engine/Plugins.h"

#include <atomic>

namespace engine::plugins {

namespace {
std::atomic<JavaVM*> g_vm{nullptr};
}

void setJavaVM(JavaVM* vm) { g_vm.store(vm, std::memory_order_release); }

JavaVM* javaVM() { return g_vm.load(std::memory_order_acquire); }

}  // namespace engine::plugins
