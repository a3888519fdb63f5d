/*
 * Defines an empty type with no data and no behaviour.
 */
#pragma once

struct Mesh {};
