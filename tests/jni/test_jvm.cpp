#include "tests/jni/test_jvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>
#include <thread>

#include "host/jni/jni_entries.h"

// The natives are linked into this program, which exports its symbols: the JVM takes it as a
// library built in (one that has a JNI_OnLoad_<name>) and looks the natives up in it.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_host_jni_test(JavaVM* vm, void* reserved) {
    JNI_OnLoad(vm, reserved);
    return JNI_VERSION_1_8;  // what a built-in library must answer at least
}

namespace host::jni::testing {

namespace {

constexpr const char* kHostThreads = "tarnwick/solitaire/free/game/HostThreads";

// SOLITAIRE_JNI_WITHOUT_HOST leaves the host class off the class path (the missing host's test).
std::string classPath() {
    std::string path = "-Djava.class.path=" JNI_TEST_GAME_JAR;
    if (!std::getenv("SOLITAIRE_JNI_WITHOUT_HOST")) path += ":" JNI_TEST_HOST_JAR;
    return path;
}

JavaVM* startJvm() {
    std::string path = classPath();
    JavaVMOption options[] = {
        {path.data(), nullptr},
        // Reports a JNI call made with an exception pending, and other misuse (the CTest properties
        // fail a test whose output holds its warnings).
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xss1m"), nullptr},
        // The natives are this program's: no warning for them on a JDK that restricts native access.
        {const_cast<char*>("--enable-native-access=ALL-UNNAMED"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = jint(std::size(options));
    args.options = options;
    args.ignoreUnrecognized = JNI_TRUE;  // the native access option is newer than JDK 17
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    jstring library = env->NewStringUTF("host_jni_test");
    jclass threads = env->FindClass(kHostThreads);
    env->CallStaticVoidMethod(threads, env->GetStaticMethodID(threads, "load", "(Ljava/lang/String;)V"), library);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        return nullptr;
    }
    env->DeleteLocalRef(threads);
    env->DeleteLocalRef(library);
    return vm;
}

JavaVM* jvm() {
    static JavaVM* const vm = startJvm();
    return vm;
}

jmethodID staticMethod(JNIEnv* env, const char* className, const char* method, const char* signature,
                       jclass& found) {
    found = env->FindClass(className);
    jmethodID id = found ? env->GetStaticMethodID(found, method, signature) : nullptr;
    if (!id) {
        env->ExceptionDescribe();
        ADD_FAILURE() << className << "." << method << signature << " not found";
    }
    return id;
}

void failOnException(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    ADD_FAILURE() << method << " threw";
}

}  // namespace

JNIEnv* env() {
    JavaVM* vm = jvm();
    if (!vm) {
        ADD_FAILURE() << "the JVM did not start";
        std::abort();
    }
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) return nullptr;
    return env;
}

void onAttachedThread(const std::function<void(JNIEnv*)>& body) {
    JavaVM* vm = jvm();
    std::thread thread([vm, &body] {
        JNIEnv* env = nullptr;
        ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        body(env);
        vm->DetachCurrentThread();
    });
    thread.join();
}

void callStatic(JNIEnv* env, const char* className, const char* method, const char* signature, ...) {
    jclass found = nullptr;
    jmethodID id = staticMethod(env, className, method, signature, found);
    if (!id) return;
    va_list args;
    va_start(args, signature);
    env->CallStaticVoidMethodV(found, id, args);
    va_end(args);
    failOnException(env, method);
    env->DeleteLocalRef(found);
}

jint callStaticInt(JNIEnv* env, const char* className, const char* method, const char* signature, ...) {
    jclass found = nullptr;
    jmethodID id = staticMethod(env, className, method, signature, found);
    if (!id) return -1;
    va_list args;
    va_start(args, signature);
    const jint answer = env->CallStaticIntMethodV(found, id, args);
    va_end(args);
    failOnException(env, method);
    env->DeleteLocalRef(found);
    return answer;
}

jboolean callStaticBoolean(JNIEnv* env, const char* className, const char* method, const char* signature, ...) {
    jclass found = nullptr;
    jmethodID id = staticMethod(env, className, method, signature, found);
    if (!id) return JNI_FALSE;
    va_list args;
    va_start(args, signature);
    const jboolean answer = env->CallStaticBooleanMethodV(found, id, args);
    va_end(args);
    failOnException(env, method);
    env->DeleteLocalRef(found);
    return answer;
}

std::vector<std::u16string> takeHostCalls(JNIEnv* env) {
    std::vector<std::u16string> calls;
    jclass host = nullptr;
    jmethodID take = staticMethod(env, "tarnwick/solitaire/free/game/CJni", "takeCalls", "()[Ljava/lang/String;", host);
    if (!take) return calls;
    auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(host, take));
    failOnException(env, "takeCalls");
    for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        const jchar* chars = env->GetStringChars(text, nullptr);
        calls.emplace_back(reinterpret_cast<const char16_t*>(chars), size_t(env->GetStringLength(text)));
        env->ReleaseStringChars(text, chars);
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(host);
    return calls;
}

}  // namespace host::jni::testing
