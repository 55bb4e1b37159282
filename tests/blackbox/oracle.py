"""Client of the result oracle (ResultOracle.cpp): what the model grants and computes for what the controls hold."""
import os
import subprocess

ORACLE = os.environ.get("VELMORA_ORACLE", "")


class Oracle:
    def __init__(self):
        self.process = subprocess.Popen([ORACLE], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        encoding="utf-8")

    def ask(self, state):
        """state as Velmora.snapshot() gives it. Answers {"shares": [16 ints], "message": str or None,
        "results": (per day, recording time, required size) or None}."""
        lines = ["format " + state["format"]]
        for row in state["rows"][1:]:
            lines.append("row %d %d %s %s %s" % (row["used"], row["position"], row["quality"], row["resolution"],
                                                 row["hours"]))
        lines += ["mode " + state["mode"], "disk " + state["disk"], "months " + state["months"],
                  "days " + state["days"], "end"]
        self.process.stdin.write("\n".join(lines) + "\n")
        self.process.stdin.flush()
        answer = {"shares": None, "message": None, "results": None}
        results = {}
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the result oracle ended")
            line = line.rstrip("\n")
            if line == "end":
                break
            if line.startswith("share "):
                answer["shares"] = [None] + [int(v) for v in line.split()[1:]]
                continue
            key, _, value = line.partition(":")
            if key == "error":
                raise ValueError("the oracle refused the request: " + value)
            elif key == "message":
                answer["message"] = value
            else:
                results[key] = value
        if results:
            answer["results"] = (results["perday"], results["rectime"], results["hddsize"])
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()
