#!/usr/bin/env python3
# Test player: appends every line it is sent to FOLDER/<its pid>.jsonl and
# answers each decision with its first legal move.
import json, os, sys

folder = sys.argv[1]
with open(os.path.join(folder, "%d.jsonl" % os.getpid()), "w") as log:
    for line in sys.stdin:
        log.write(line)
        log.flush()
        message = json.loads(line)
        if message.get("type") == "decide":
            print(json.dumps(message["legal"][0]), flush=True)
