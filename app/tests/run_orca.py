"""Runs Debian's Orca screen reader in this process, without speech, logging what it says.

Usage: run_orca.py DEBUG_LOG

Does what Orca's own launcher does, less its search for other Orca processes by name: Orca
here runs in a private session (see desktop_session.py) beside any the user may have. With an
empty speech server factory Orca needs no synthesizer; at debug level ALL its log holds every
utterance as SPEECH OUTPUT: '...'.
"""

import sys

from orca import debug
from orca import orca

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": "", "enableSound": False, "enableBraille": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
