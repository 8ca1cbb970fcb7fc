/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The least a safe replace of a file does, written plainly: read it, write the new content to
 * a new file beside it, flush that file, rename it over the old one, flush the folder. The
 * benchmark's peer for meshfold-cli saving many small models: the same bytes go to the disk the
 * same number of times, with no check, no binding and no care for permissions.
 *   meshfold_safe_replace FOLDER NAME...   (each NAME a file in FOLDER) */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static int replace(const char* name, int folder) {
    char content[65536];
    char temporary[4096];
    int in = openat(folder, name, O_RDONLY);
    if (in < 0) return 1;
    ssize_t size = read(in, content, sizeof content);
    close(in);
    if (size < 0) return 1;
    snprintf(temporary, sizeof temporary, ".%s.tmp", name);
    int out = openat(folder, temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) return 1;
    /* A transform of the same length stands in for the condensing. */
    for (ssize_t i = 0; i < size; ++i)
        if (content[i] == 'g') content[i] = 'G';
    if (write(out, content, (size_t)size) != size || fsync(out) != 0) return 1;
    close(out);
    if (renameat(folder, temporary, folder, name) != 0) return 1;
    return fsync(folder);
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    int folder = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (folder < 0) return 1;
    for (int i = 2; i < argc; ++i)
        if (replace(argv[i], folder) != 0) {
            perror(argv[i]);
            return 1;
        }
    return 0;
}
