#include "host/jni/jni_host_channel.h"

#include <atomic>
#include <string_view>

#include "engine/core/log.h"

namespace host::jni {

namespace {

constexpr const char* kHostClass = "tarnwick/solitaire/free/game/CJni";
// The local references one call makes: the class and a string.
constexpr jint kLocalReferences = 4;

std::atomic<JavaVM*> theVm{nullptr};

// A thread this file attached to the JVM is detached when it ends, so that the JVM does not wait
// for it at its shutdown and its local references go with it.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

JNIEnv* attachCurrentThread(JavaVM* vm) {
    JNIEnv* env = nullptr;
    // The NDK's jni.h declares the out parameter as JNIEnv**, the JDK's as void**.
#if defined(__ANDROID__)
    JNIEnv** out = &env;
#else
    void** out = reinterpret_cast<void**>(&env);
#endif
    if (vm->AttachCurrentThread(out, nullptr) != JNI_OK) return nullptr;
    attachedThread.vm = vm;
    return env;
}

// The calling thread's JNIEnv, attaching the thread when the JVM does not know it; null without a
// JVM or when the attach fails.
JNIEnv* currentEnv() {
    JavaVM* vm = theVm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    return state == JNI_EDETACHED ? attachCurrentThread(vm) : nullptr;
}

// Clears the exception a JNI call left pending; true when there was one.
bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// The number of bytes after a lead byte, and the smallest code point its length may spell (a longer
// spelling of a smaller one is malformed); -1 continuation bytes for a byte that leads nothing.
struct Lead {
    int continuations;
    char32_t smallest;
    char32_t bits;
};
Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {0, 0, byte};
    if (byte >= 0xC2 && byte <= 0xDF) return {1, 0x80, char32_t(byte & 0x1F)};
    if (byte >= 0xE0 && byte <= 0xEF) return {2, 0x800, char32_t(byte & 0x0F)};
    if (byte >= 0xF0 && byte <= 0xF4) return {3, 0x10000, char32_t(byte & 0x07)};
    return {-1, 0, 0};
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(char16_t(code));
        return;
    }
    code -= 0x10000;
    out.push_back(char16_t(0xD800 + (code >> 10)));
    out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
}

// The game's UTF-8 as the UTF-16 of a Java string. JNI's NewStringUTF takes modified UTF-8, which
// spells U+0000 and the characters beyond U+FFFF differently, so the strings are built from UTF-16.
// A malformed sequence becomes U+FFFD.
std::u16string utf16Of(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const Lead lead = leadOf(static_cast<unsigned char>(utf8[i++]));
        char32_t code = lead.bits;
        int read = 0;
        for (; read < lead.continuations && i < utf8.size(); ++read, ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            if ((byte & 0xC0) != 0x80) break;
            code = (code << 6) | (byte & 0x3F);
        }
        const bool whole = lead.continuations >= 0 && read == lead.continuations;
        const bool valid = whole && code >= lead.smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        appendUtf16(out, valid ? code : kReplacement);
    }
    return out;
}

// One call of a static void method of the host's class, inside a local frame of its own: a game
// thread attached by this file never returns to Java, so its local references would otherwise stay.
class HostCall {
  public:
    HostCall(const char* method, const char* signature) : method_(method), env_(currentEnv()) {
        if (!env_ || env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
            if (env_) clearedException(env_);
            env_ = nullptr;
            return;
        }
        host_ = env_->FindClass(kHostClass);
        if (host_) id_ = env_->GetStaticMethodID(host_, method, signature);
        if (clearedException(env_) || !id_) {
            engine::log("host: %s.%s%s was not found; nothing sent", kHostClass, method, signature);
            id_ = nullptr;
        }
    }
    ~HostCall() {
        if (env_) env_->PopLocalFrame(nullptr);
    }
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;

    void send(jint code) {
        if (!id_) return;
        env_->CallStaticVoidMethod(host_, id_, code);
        logException();
    }
    void send(const std::string& text) {
        if (!id_) return;
        const std::u16string utf16 = utf16Of(text);
        jstring string = env_->NewString(reinterpret_cast<const jchar*>(utf16.data()), jsize(utf16.size()));
        if (!string) {
            clearedException(env_);
            engine::log("host: no Java string for %s; nothing sent", method_);
            return;
        }
        env_->CallStaticVoidMethod(host_, id_, string);
        logException();
    }

  private:
    void logException() {
        if (clearedException(env_)) engine::log("host: %s.%s threw; the exception was cleared", kHostClass, method_);
    }

    const char* method_;
    JNIEnv* env_;
    jclass host_ = nullptr;
    jmethodID id_ = nullptr;
};

}  // namespace

void setJavaVm(JavaVM* vm) {
    theVm = vm;
}

void JniHostChannel::sendMessage(int code) {
    HostCall("qorvexSendMessage", "(I)V").send(jint(code));
}
void JniHostChannel::sendStatistics(const std::string& name) {
    HostCall("sendStatistics", "(Ljava/lang/String;)V").send(name);
}
void JniHostChannel::openUrl(const std::string& url) {
    HostCall("openUrl", "(Ljava/lang/String;)V").send(url);
}

}  // namespace host::jni
