// The Java VM that loaded the library, kept by its load hook, and the calling thread's environment.
#pragma once

#include <jni.h>

namespace platform::android {

/// The environment of the calling thread, which is attached on first use; null before the library was loaded.
JNIEnv* currentEnv();

}
