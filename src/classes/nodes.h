// Every kind of node.
#pragma once

#include "classes/design.h"
#include "classes/generate.h"
#include "classes/instances.h"
#include "classes/primitives.h"
#include "classes/routines.h"
#include "classes/specify.h"
