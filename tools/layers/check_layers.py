#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer.

The layers come from layers.txt beside this script. Every violation is printed as
"file:line: includes header (file's layer -> header's layer)". With --list the script prints
the violations and a count but always exits 0; --root checks another copy of the tree.
"""
import argparse
import fnmatch
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_EXTENSIONS = ('.h', '.hpp', '.c', '.cpp')


def read_table(path):
    """Returns (layer names in order, [(pattern, layer index)])."""
    names, entries = [], []
    with open(path, encoding='utf-8') as table:
        for number, line in enumerate(table, 1):
            words = line.split('#', 1)[0].split()
            if not words:
                continue
            if len(words) < 2:
                sys.exit(f'{path}:{number}: a layer needs at least one folder or file')
            if words[0] not in names:
                names.append(words[0])
            elif names[-1] != words[0]:
                sys.exit(f'{path}:{number}: the lines of layer {words[0]} must stand together')
            entries += [(pattern, names.index(words[0])) for pattern in words[1:]]
    return names, entries


def layer_of(path, entries):
    """The layer index of a repository-relative path, or None outside every layer."""
    stem = os.path.splitext(path)[0]
    best = None
    for pattern, layer in entries:
        if pattern.endswith('/'):
            hit = path.startswith(pattern)
        else:
            hit = fnmatch.fnmatchcase(stem, pattern)
        if hit and (best is None or len(pattern) > len(best[0])):
            best = (pattern, layer)
    return None if best is None else best[1]


def source_files(root, entries):
    folders = sorted({p.split('/', 1)[0] for p, _ in entries})
    for folder in folders:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_EXTENSIONS):
                    full = os.path.join(directory, name)
                    yield os.path.relpath(full, root).replace(os.sep, '/')


def violations(root, names, entries):
    found = []
    for path in source_files(root, entries):
        own = layer_of(path, entries)
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                if not os.path.exists(os.path.join(root, header)):
                    continue  # not one of ours (or relative to the including file)
                theirs = layer_of(header, entries)
                if theirs is None:
                    found.append(f'{path}:{number}: includes {header} '
                                 f'({names[own]} -> outside the layers)')
                elif theirs > own:
                    found.append(f'{path}:{number}: includes {header} '
                                 f'({names[own]} -> {names[theirs]})')
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.dirname(os.path.dirname(HERE)),
                        help='the repository to check (default: this one)')
    parser.add_argument('--table', default=os.path.join(HERE, 'layers.txt'))
    parser.add_argument('--list', action='store_true',
                        help='print the includes that point up and their count; exit 0')
    args = parser.parse_args()
    names, entries = read_table(args.table)
    found = violations(args.root, names, entries)
    for line in found:
        print(line)
    if args.list:
        print(f'{len(found)} includes point up')
        return 0
    if found:
        print(f'{len(found)} includes point up; the layers are in {args.table}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
