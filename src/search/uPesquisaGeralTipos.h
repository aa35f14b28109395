#pragma once
// The record kinds of the generic search: every kind with its table, title and field catalogue, the search
// fields, joins and grid columns of the kinds that have them, and the rules (conditions, final fragment,
// extra select text, status-bar panels, settings) that make the kinds differ. All of it is data; the
// pieces that depend on the session are named and resolved by the search window.
#include "search/uDataSetsPesquisa.h"
#include <QString>
#include <vector>

enum TTipoPesquisa {
    tpRecibo = 0,
    tpFormula,
    tpCliente,
    tpNotasRomaneio,
    tpFornecedor,
    tpTransportador,
    tpAssSituacaoNotasRomaneio,
    tpVendedor,
    tpGrupo,
    tpProduto,
    tpMateriaPrima,
    tpColecao,
    tpMensagem,
    tpTabVenc,
    tpLocal,
    tpRamo,
    tpItemVerificacao,
    tpRecGNRE,
    tpStatus,
    tpCidade,
    tpCCusto,
    tpContatoCliente,
    tpContatoFornecedor,
    tpBanco,
    tpLFOperacao,
    tpOperacao,
    tpCFiscal,
    tpDravePreview,
    tpAtecDefeito,
    tpAtecEquipamento,
    tpMoeda,
    tpCXConta,
    tpCXContaAnalitica,
    tpCtbHistorico,
    tpCtbConta,
    tpPatEspecie,
    tpPatLocal,
    tpPatGrupo,
    tpPatPlanta,
    tpPatApolice,
    tpPatContasAF,
    tpPatAtivoFixo,
    tpPatAtivoFixoSelecao,
    tpPatTransBaixa,
    TpPatTransTransferencia,
    TpPatRazao,
    TpVeiculo,
    TpEquipamentoLocacao,
    TpItensVerificacaoVeiculoEqui,
    TpOutRequisicaoInformacao,
    TpCidadesXTransportadoras,
    tpContainer,
    tpContatoVisita,
    tpPMC,
    tpFolFuncionario,
    tpFolCandidato,
    tpFolEvento,
    tpFolCargo,
    tpFolSindicato,
    tpFolHora,
    tpFolItinerario,
    tpFolAdiantamento,
    tpFolValeTransp,
    tpFolCurso,
    tpFolFaculdade,
    tpFolEntrevista,
    tpFolCaracteristica,
    tpFolTreinamento,
    tpAssContrato,
    tpAssContratoVeiculo,
    tpAssObjeto,
    tpAssSolicita,
    tpAssSituacao,
    tpAssSituacaoItem,
    tpAssTecnico,
    tpLFLancDCTF,
    tpMovAcerto,
    tpBonusAberto,
    tpBonus,
    tpVeicModelo,
    tpVeicPosicao,
    tpVeicDimensao,
    tpVeicMarca,
    tpVeicPneu,
    tpVeicConserto,
    tpContatoPessoa,
    tpOperacaoRestricao,
    tpProdFaixa,
    tpProdFaixaCliente,
    tpContagem,
    tpCepCidade,
    tpCepBairro,
    tpCepRua,
    tpEmpProc,
    tpTipoDocumentoCR,
    tpLFApuracaoImposto,
    tpTipoDocumentoCP,
    tpNumeroSerie,
    tpNumeroSerieProduto,
    tpLFRetencoes,
    tpTipoProdutos,
    tpAssContratoAle,
    tpSubGrupo,
    tpGrupoApenas,
    tpRegraCT,
    tpVeicCor,
    TpVeicArras,
    tpCadServConsignacao,
    TpVeicAutorizacao,
    TpVeicProcuracao,
    TpVeicRodalvo,
    TpVeicRecibo,
    tpTabVencEnt,
    tpTabVencSai,
    tpClasMonof,
    tpBandeira,
    tpTipoPagamento,
    tpSolicitacaoCompra,
    tpCotacaoSimples,
    TpContadores,
    TpContadoresGrupo,
    tpSubRamo,
    tpRamoPai,
    tpFatura,
    tpContProd,
    tpListaPrecoProd,
    tpFaturaPagar,
    tpAmbientes,
    tpContProdDT,
    tpAssSituacaoFaseOP,
    tpAssSituacaoAPImposto,
    tpProdCat,
    tpProdCaract,
    tpCest,
    tpEnqIPI,
    tpCodItemUF,
    TpCartaCorrecao,
    tpOperacaoEntrada,
    tpOperacaoSaida,
    tpPedido,
    tpGrupoEconomico,
    tpCtbDLPAFatContab,
    tpCtbDLPADemontracao,
    tpUsuario,
    tpComprador,
    tpCodAjusBonInc,
    TpNFCCaixa,
    tpMunicipioIBGE,
    TpNFCAgrupadorPag,
    tpCXContaReceita,
    TpGrade,
    TpCarcateristicas,
    TpRecurso,
    tpOFCodInfAdicional,
    tpEmpresa,
    tpTipoServ,
    tpMotorista,
    tpCXContaBanco,
    tpCXContaOrigDest
};
constexpr int iQuantidadeTiposPesquisa = 159;

// Where a kind's field catalogue comes from.
enum class TOrigemCatalogo {
    Nenhum,     // no catalogue: the alternative-field list stays empty
    Modulo,     // a data-module dataset by name
    Irmao,      // a query of a sibling package, asked for by name through its query accessor
    Consulta,   // the window's own query (closed when the window is built: an empty list)
};

struct TTipoPesquisaDef {
    TTipoPesquisa valor;
    const char* nome;
    const char* tabela;          // nullptr: the kind has no definition and is refused
    const char* titulo;
    TOrigemCatalogo origem;
    const char* pacote;          // for Irmao
    const char* catalogo;        // dataset or query name
};

struct TCampoPesquisaDef {
    const char* campo;           // the SQL expression as it stands in the statement
    const char* titulo;
    char tipo;                   // S, I, N, D, H
    int tamanho;                 // 0: no limit
    int pesquisa;                // lookup code: 0, 1, 2, 3, 1001
};
struct TColunaGradeDef {
    const char* campo;
    const char* titulo;
    int largura;                 // 0: a result column that takes no room
};
struct TCamposTipoDef {
    std::vector<TTipoPesquisa> tipos;
    std::vector<TCampoPesquisaDef> campos;
    std::vector<const char*> ligacoes;
    std::vector<TColunaGradeDef> grade;
};

// One piece of a condition, a final fragment or an extra select text: a literal text (funcao empty) or a
// piece the session gives (funcao names it, texto is its argument). The piece marked `inativo` is the one
// that the show-inactive keys drop.
struct TPecaSQL {
    const char* funcao = "";
    const char* texto = "";
    bool inativo = false;
};
struct TPainelDef {
    int indice;
    int largura;                 // -1: unchanged
    const char* texto;           // nullptr: unchanged
};
struct TRegraTipoDef {
    std::vector<TTipoPesquisa> tipos = {};
    std::vector<TPecaSQL> cond = {};
    std::vector<TPecaSQL> final = {};
    std::vector<TPecaSQL> extra = {};
    int paineisAdicionados = 0;
    std::vector<TPainelDef> paineis = {};
    const char* teclaInativos = "";   // "F7" or "F8": clears the inactive piece and searches
    bool multipla = false;            // the grid selects several rows
};

const TTipoPesquisaDef& DefinicaoTipo(TTipoPesquisa tipo);
const TTipoPesquisaDef* DefinicaoTipoPorNome(const QString& nome);
const std::vector<TTipoPesquisaDef>& TiposPesquisa();
// The search fields, joins and grid columns of a kind (nullptr: the kind takes the default definition
// built from its table's key and description columns).
const TCamposTipoDef* CamposTipo(TTipoPesquisa tipo);
// The rules of a kind (nullptr: none).
const TRegraTipoDef* RegraTipo(TTipoPesquisa tipo);
// The joins of a kind that takes the default definition while its condition or extra select text names joined
// tables (nullptr: none).
const std::vector<const char*>* LigacoesTipoPadrao(TTipoPesquisa tipo);

// How a result column is shown: a display format, a code table, the display handler of the field of the same
// name in a higher part's dataset (quOperacao's TIPO_OP), a code-to-text domain, an edit mask, or the lot-expiry
// text.
struct TExibicaoColunaDef {
    TTipoPesquisa tipo;
    const char* coluna;
    const char* formato = nullptr;
    const char* tabela = nullptr;      // a code table of CodigosExibicao
    db::DataSet* TDataSetsPesquisa::*manipulador = nullptr;   // the dataset whose field gives the text
    const char* dominio = nullptr;     // RetornaSituacaoEquivalente's domain
    const char* mascara = nullptr;
    bool vencimentoLote = false;
};
const std::vector<TExibicaoColunaDef>& ExibicaoColunas();
// The text of a code in a code table ("" when the code is not listed).
QString TextoCodigoExibicao(const QString& tabela, const QString& codigo);

// Rows painted black on a colour of their own: the kind, the column, its value and the colour as the
// classic decimal value (blue, green, red bytes).
struct TCorLinhaDef {
    TTipoPesquisa tipo;
    const char* coluna;
    const char* valor;
    int cor;
};
const std::vector<TCorLinhaDef>& CoresLinhas();
