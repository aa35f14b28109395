#pragma once
// What the files of the partners' data-module part share: the persistent fields as rows of data, the
// statements built from them, and small helpers of the rules.
#include "partners/dmParceiros.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace parceiros {

// Short names of the field types the field tables use.
constexpr db::FieldType Txt = db::FieldType::ftString, Int = db::FieldType::ftInteger,
                        Sml = db::FieldType::ftSmallint, Dbl = db::FieldType::ftFloat,
                        Dat = db::FieldType::ftDateTime, Dte = db::FieldType::ftDate, Tim = db::FieldType::ftTime,
                        Mem = db::FieldType::ftMemo;

enum : unsigned {
    Obrigatorio = 1,
    Calculado = 2,     // computed by the rules, never written
    NaoGravado = 4,    // read from a join: never written
};

struct CampoDef {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    unsigned opcoes = 0;
    const char* mascara = "";     // edit mask
    const char* formato = "";     // display format
};

const std::vector<CampoDef>& CamposCliente();
const std::vector<CampoDef>& CamposPrestador();
const std::vector<CampoDef>& CamposContato();
const std::vector<CampoDef>& CamposAniversariante();
const std::vector<CampoDef>& CamposRamo();
const std::vector<CampoDef>& CamposRamoRel();
const std::vector<CampoDef>& CamposAgenda();
const std::vector<CampoDef>& CamposObsGeral();
const std::vector<CampoDef>& CamposFoto();
const std::vector<CampoDef>& CamposClientesVinculados();
const std::vector<CampoDef>& CamposClienteGrupo();
const std::vector<CampoDef>& CamposCliTab();
const std::vector<CampoDef>& CamposCidade();
const std::vector<CampoDef>& CamposCidXTransp();

// The fields of the rows on the dataset (closed).
void DefineCampos(db::DataSet& ds, const std::vector<CampoDef>& campos);
// Insert, modify by the old key, delete by the old key and refresh by the key, over the stored fields;
// `extrasInsercao` are columns the insert writes empty (no field fills them).
void MontaAtualizacao(db::UpdateSQL& u, const QString& tabela, const std::vector<CampoDef>& campos,
                      const QStringList& chave, const QStringList& refresh, const QStringList& extrasInsercao = {});

// Company parameter of the open company record.
QString Empresa(const QString& campo);
int EmpresaInteiro(const QString& campo);
// The text of a field, trimmed.
QString Texto(db::DataSet& ds, const QString& campo);
// The name of the active window ("" when none).
QString JanelaAtiva();

// The shared trace handlers of the partner datasets: the statement with its values before the open, the
// end of the open after it, the developer-tool hook before the close.
void LigarTraceAbertura(db::Query& q);

// Wiring of each record's rules (one file each).
void LigarRegrasCliente(TdmParceiros& p);
void LigarRegrasPrestador(TdmParceiros& p);
void LigarRegrasContatos(TdmParceiros& p);
void LigarRegrasCEP(TdmParceiros& p);
void LigarRegrasRamosAgenda(TdmParceiros& p);
void LigarRegrasSatelites(TdmParceiros& p);
void LigarRegrasPrestadorSatelites(TdmParceiros& p);
void LigarRegrasCliTab(TdmParceiros& p);
void LigarRegrasCidades(TdmParceiros& p);

// ---- shared by the register windows
// A company parameter, trimmed ("" before the data module exists).
QString ParamJanela(const QString& campo);
// The window keeps the accelerator letters of its buttons and tabs to itself: they press nothing.
void EngoleAtalhos(QWidget& janela);
// A change typed into a control that is not bound puts the browsing dataset in edit.
void EditaSeNavegando(db::Query& q);

} // namespace parceiros
