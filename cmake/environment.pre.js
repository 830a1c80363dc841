// Put before a test program built for the browser (--pre-js), where a program has no environment
// of its own: the page that runs it hands the variables it is given as Module.environment.
Module['preRun'] = [].concat(Module['preRun'] || [],
    () => Object.assign(ENV, Module['environment'] || {}));
