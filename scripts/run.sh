#!/usr/bin/env bash
# Builds the program, creates its data file beside it when there is none, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh lianxia lianxia-datafile
if [ ! -e build/lianxia.dat ]; then
    build/lianxia-datafile create build/lianxia.dat
    echo "已创建数据文件 build/lianxia.dat（没有密码）"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "没有图形显示，程序在虚拟显示（Xvfb）中运行" >&2
    exec xvfb-run -a build/lianxia.bin "$@"
fi
exec build/lianxia.bin "$@"
