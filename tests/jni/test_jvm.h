#pragma once
// The one JVM of a JNI test process: started at the first use with the test classes on its class
// path (tests/jni/java/), the game's natives loaded into it from this program, and the calls the
// tests make into it.

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

namespace host::jni::testing {

// The calling thread's JNIEnv: the JVM is started on the first call, by the thread that makes it.
JNIEnv* env();

// Runs `body` on a new thread attached to the JVM (a host thread calling into Java), which is
// detached when `body` returns.
void onAttachedThread(const std::function<void(JNIEnv*)>& body);

// Calls a static method of a test class; a Java exception it throws fails the test, described.
void callStatic(JNIEnv* env, const char* className, const char* method, const char* signature, ...);
jint callStaticInt(JNIEnv* env, const char* className, const char* method, const char* signature, ...);
jboolean callStaticBoolean(JNIEnv* env, const char* className, const char* method, const char* signature, ...);

// The calls the host class recorded since the last take, as "message 8", "url https://…".
std::vector<std::u16string> takeHostCalls(JNIEnv* env);

}  // namespace host::jni::testing
