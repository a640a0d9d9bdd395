#pragma once
// The task chain's start-up: the model joins the catalogue (before DataManager::Init) and
// the restaurant's events reach it; the task window and bar are template components.
void InstallTaskChain();
void RegisterTaskComponents();
