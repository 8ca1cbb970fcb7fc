# SPDX-License-Identifier: GPL-3.0-or-later
# The condense transform as a user would write it in awk, the benchmark's reference:
#   mawk -v clean=1 -f condense.awk IN > OUT
BEGIN { RS = "\r\n|\n|\r"; ORS = "\r\n" }
{
    first = substr($0, 1, 1)
    if (first == "#") {
        if (!header) {
            print "# Wavefront OBJ file "
            print "# Converted by Quorvel's"
            print "# Meshfold "
            print "# " strftime("%x") " " strftime("%X")
            header = 1
        } else if (!clean) {
            print
        }
    } else if (first == "g" || first == "G") {
        if (!group) {
            print first " Main"
            group = 1
        }
    } else {
        print
    }
}
END { print "# OBJ File End" }
