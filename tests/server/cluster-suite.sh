#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the Cluster tests against scripts/cluster (PostgreSQL, three instances, HAProxy); skipped
# (exit 77) unless DORVEL_TEST_POSTGRES=1. Usage: cluster-suite.sh TEST_BINARY BUILD_DIR
set -eu
if [ "${DORVEL_TEST_POSTGRES:-}" != 1 ]; then
    echo "Cluster suite skipped: set DORVEL_TEST_POSTGRES=1 to run it"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../scripts/cluster" --build-dir "$2" -- "$1" --gtest_color=no --gtest_filter='Cluster.*'
