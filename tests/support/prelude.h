#pragma once

// The tests' precompiled header.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/platform.h"
